/*
 * Builds a Rig from its file, the files that this one extends, and the animation sources. Load
 * gathers them and runs a RigReader only when no rig from the same sources is kept. Read works in
 * a fixed order, because later steps look up the bones, slots and attachments that earlier ones
 * added. Bones add up over the files, limbs and slots come whole from the last file that has them,
 * and the other tables are laid over those of the extended files.
 */
#include <fmt/core.h>

#include <algorithm>

#include "platform/base/services.h"
#include "platform/content/content.h"
#include "platform/skeleton/animation_reader.h"
#include "platform/skeleton/rig.h"

namespace penny {
namespace {

using Files = std::vector<const Data*>;

/// The rig's file, after the files that it extends.
Files Lineage(const Data& name) {
  Files files;
  // Each file goes to the front, so front() is the one whose base comes next. When a extends b and
  // b extends c, the result is c, b, a.
  for (const Data* next = &name; next != nullptr; next = files.front()->Find("extends")) {
    const Data& file = Service<Content>().Load("rigs", *next);
    // Compares addresses, so Load must give the same one for the same file; a circle would
    // otherwise never end.
    if (std::ranges::count(files, &file) > 0) next->Fail(fmt::format("'{}' extends itself", next->Text()));
    file.AllowKeys({"extends", "sheets", "bones", "limbs", "slots", "wear", "colors", "skins", "build", "blink", "talk",
                    "libraries", "animations"});
    files.insert(files.begin(), &file);
  }
  return files;
}

class RigReader {
 public:
  explicit RigReader(Files files) : files_(std::move(files)) {}

  Rig Read(const Files& libraries) && {
    for (const Data* file : files_) {
      poses_.AddSheets(file->Optional("sheets"));
      ReadBones(file->Optional("bones"));
    }
    for (const Data& limb : Last("limbs").Items()) ReadLimb(limb);
    // Must precede the slots: Attachment adds names that it does not know, and a slot naming one
    // of these would then make a second entry.
    for (const auto& [name, picture] : wear_.Entries()) rig_.attachments.push_back({name, poses_.LoadPicture(picture)});
    ReadSlots();
    ReadBuild();
    rig_.blink = ReadSwaps(Merged("blink"));
    rig_.talk = ReadSwaps(Merged("talk"));
    AnimationReader animations(rig_, poses_);
    for (const Data* library : libraries) animations.AddLibrary(*library);
    animations.ReadAll();
    // Last, because a skin holds one picture per attachment, and everything before this may still
    // add attachments.
    ReadSkins();
    return std::move(rig_);
  }

 private:
  // Takes the whole value from the last file that has the key, without merging; empty when none
  // has it.
  Data Last(std::string_view key) const {
    Data last;
    for (const Data* file : files_) last = file->Find(key) != nullptr ? (*file)[key] : last;
    return last;
  }

  Data Merged(std::string_view key) const {
    Data merged;
    for (const Data* file : files_) merged = file->Optional(key).Over(merged);
    return merged;
  }

  void ReadBones(const Data& bones) {
    for (const auto& [name, data] : bones.Entries()) {
      data.AllowKeys({"parent", "at", "upright", "dangle", "art"});
      if (rig_.FindBone(name)) data.Fail(fmt::format("there is a bone '{}' already", name));
      Rig::Bone bone{.name = name, .dangle = data.NumberOr("dangle", 0)};
      // Only bones read so far can be found, so a parent always has the lower index. Puppet and
      // Skeleton rely on this when they walk the bones once.
      if (const Data* parent = data.Find("parent")) bone.parent = rig_.BoneNamed(*parent);
      if (const Data* upright = data.Find("upright")) bone.upright = rig_.BoneNamed(*upright);
      // Without `at`, a bone rests where its parent does. `at` counts from the rig's origin, not
      // from the parent.
      if (bone.parent) bone.rest = rig_.bones[*bone.parent].rest;
      if (const Data* at = data.Find("at")) bone.rest = at->Point();
      // A bone's own picture becomes a slot with the bone's name, in the [bone, picture] form that
      // ReadSlots expects.
      if (const Data* art = data.Find("art"))
        boneSlots_.emplace_back(name, art->WithItems({art->WithText(name), *art}));
      rig_.bones.push_back(std::move(bone));
    }
  }

  void ReadLimb(const Data& data) {
    data.AllowKeys({"end", "target", "bend", "stretch"});
    const size_t end = rig_.BoneNamed(data["end"]);
    const size_t target = rig_.BoneNamed(data["target"]);
    const auto lower = rig_.bones[end].parent;
    const auto upper = lower ? rig_.bones[*lower].parent : std::nullopt;
    // The puppet solves a limb at its upper bone, so the target must have been placed by then.
    if (!lower || !upper || target >= *upper)
      data.Fail("a limb needs two bones above its end, and its target before them");
    // Puppet's Span divides by these lengths.
    if (rig_.bones[*lower].rest == rig_.bones[end].rest || rig_.bones[*lower].rest == rig_.bones[*upper].rest) {
      data.Fail("a limb's bones need a length");
    }
    rig_.bones[*upper].limb = rig_.limbs.size();
    rig_.bones[*lower].isPlacedByLimb = rig_.bones[end].isPlacedByLimb = rig_.bones[target].isTarget = true;
    rig_.limbs.push_back({*upper, *lower, end, target, data.NumberOr("bend", 1), data.NumberOr("stretch", 1)});
  }

  void ReadSlots() {
    Data::Map slots = Last("slots").Entries();
    // Bone slots follow the listed ones, so on equal layers they are drawn in front.
    slots.insert(slots.end(), boneSlots_.begin(), boneSlots_.end());
    for (size_t bone = 0; bone < rig_.bones.size(); ++bone) {
      // In the order of BoneChannel: no offset or turn, scales of 1, no pin, a bend of 1, layer 0.
      // All bones go in before the first slot, as Rig::Channel counts them.
      rig_.setupPose.insert(rig_.setupPose.end(), {0, 0, 0, 1, 1, 0, 1, 0});
    }
    for (const auto& [name, data] : slots) {
      if (data.Items().size() != 2) data.Fail("expected [bone, picture]");
      rig_.slots.push_back({name, rig_.BoneNamed(data.Items()[0])});
      rig_.setupPose.insert(rig_.setupPose.end(), {static_cast<float>(poses_.Attachment(data.Items()[1])), 1});
    }
  }

  void ReadBuild() {
    ChannelValues values;
    const Data build = Merged("build");
    for (const auto& [part, value] : build.Entries()) poses_.Read(part, value, values);
    // Needs the slots read first, since they complete the setup pose. Parts that the build leaves
    // out keep neutral values.
    rig_.build = rig_.setupPose;
    for (const auto& [channel, value] : values) rig_.build[channel] = value;
  }

  std::map<size_t, size_t> ReadSwaps(const Data& swaps) {
    std::map<size_t, size_t> result;
    for (const auto& [from, to] : swaps.Entries()) result[poses_.Attachment(to.WithText(from))] = poses_.Attachment(to);
    return result;
  }

  void ReadSkins() {
    const Data colors = Merged("colors");
    const Data skins = Merged("skins");
    for (const auto& [name, skin] : skins.Entries()) {
      skin.AllowKeys({"colors", "wear"});
      AddSkin(name, skin.Optional("colors").Over(colors), skin.Optional("wear"));
    }
    // A rig without skins still gets one, so skins.front() can be relied on.
    if (rig_.skins.empty()) AddSkin("default", colors, {});
  }

  void AddSkin(const std::string& name, const Data& colors, const Data& wear) {
    for (const auto& entry : wear.Entries()) poses_.Attachment(entry.second.WithText(entry.first));
    Palette palette;
    for (const auto& [key, value] : colors.Entries()) {
      // A colour may name another: sleeves follow the top unless told otherwise.
      const Data* color = &value;
      // The limit on hops ends a circle of names. With `sleeves: top` and `top: red`, sleeves take
      // one hop and end up red.
      for (size_t hops = 0; hops < colors.Entries().size() && colors.Find(color->Text()) != nullptr; ++hops) {
        color = &colors[color->Text()];
      }
      palette[key] = color->AsColor();
    }
    Rig::Skin& skin = rig_.skins.emplace_back(Rig::Skin{name});
    for (const auto& attachment : rig_.attachments) {
      const Data* worn = wear.Find(attachment.name);
      const Art art = worn != nullptr ? poses_.LoadPicture(*worn) : attachment.art;
      // Pushed even when empty, so that a picture's index stays the attachment's index.
      skin.pictures.push_back(art ? art.Recolored(palette) : art);
    }
  }

  Files files_;
  // Members are initialised in this order: wear_ reads files_, and poses_ refers to rig_.
  Data wear_ = Merged("wear");
  Rig rig_;
  PoseReader poses_{rig_};
  Data::Map boneSlots_;
};

}  // namespace

const Rig& Rig::Load(const Data& name, const Data& libraries) {
  const Files files = Lineage(name);
  // For each file from the base up, its libraries and then its own animations; the caller's
  // libraries come last.
  Files sources;
  const auto addLibraries = [&sources](const Data& names) {
    for (const Data& library : names.OneOrMany()) sources.push_back(&Service<Content>().Load("animations", library));
  };
  for (const Data* file : files) {
    addLibraries(file->Optional("libraries"));
    sources.push_back(&file->Optional("animations"));
  }
  addLibraries(libraries);

  // Parsed files keep their addresses for the whole process.
  static std::map<std::pair<Files, Files>, Rig> rigs;
  // The key is made of addresses in order, so skeletons with the same sources share one rig. A map
  // does not move its entries, which keeps the returned reference valid.
  const auto known = rigs.find({files, sources});
  if (known != rigs.end()) return known->second;
  return rigs.emplace(std::pair(files, sources), RigReader(files).Read(sources)).first->second;
}

}  // namespace penny
