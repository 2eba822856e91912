/*
 * Translates what is written for a part of the rig into pairs of channel and number. The shape of
 * the value picks the meaning: a number rotates a bone, a text shows a picture in a slot, a list
 * places a bone, and a map sets properties one by one. Pictures become indexes into the rig's
 * attachments, which grow as new names turn up. The sheets must be added before a picture is named
 * by its bare id.
 */
#include "platform/skeleton/pose_reader.h"

#include <algorithm>

namespace penny {

void PoseReader::AddSheets(const Data& sheets) {
  for (const Data& sheet : sheets.OneOrMany()) {
    // When two sheets hold the same id, the one added last is used.
    for (const std::string& id : Art::IdsIn(sheet)) sheetOfId_[id] = sheet.Text();
  }
}

void PoseReader::Read(const std::string& part, const Data& value, ChannelValues& values) {
  // Looked up only when a branch needs it, as the part may name a slot instead of a bone.
  const auto bone = [&] { return rig_.BoneNamed(value.WithText(part)); };
  const auto show = [&](const Data& picture) {
    values.emplace_back(rig_.Channel(SlotNamed(part, picture), Rig::kAttachment), Attachment(picture));
  };
  if (value.IsNumber()) {
    values.emplace_back(Rig::Channel(bone(), Rig::kRotate), value.Number());
  } else if (value.IsText()) {
    show(value);
  } else if (value.IsList()) {
    // For a target bone the list is a place, and the pin is cleared as with "at". For other bones
    // it is an offset from the rest position.
    ReadPosition(bone(), value, rig_.bones[bone()].isTarget, values);
    if (rig_.bones[bone()].isTarget) values.emplace_back(Rig::Channel(bone(), Rig::kPin), 0);
  }
  if (!value.IsMap()) return;

  for (const auto& [property, setting] : value.Entries()) {
    if (property == "art") {
      show(setting);
    } else if (property == "at" || property == "pin") {
      ReadPosition(bone(), setting, true, values);
      // "at" and "pin" place the bone alike and differ only in this channel. Writing the 0 lets
      // "at" release an earlier pin.
      values.emplace_back(Rig::Channel(bone(), Rig::kPin), property == "pin" ? 1 : 0);
    } else {
      const std::vector<size_t> channels = Channels(part, property, setting);
      for (size_t i = 0; i < channels.size(); ++i) {
        // For "scale", [2, 3] gives 2 to scaleX and 3 to scaleY, while a plain 2 goes to both.
        const bool isPair = channels.size() == 2 && setting.IsList();
        values.emplace_back(channels[i], isPair ? setting.Point()[static_cast<int>(i)] : setting.Number());
      }
    }
  }
}

void PoseReader::ReadPosition(size_t bone, const Data& position, bool isAbsolute, ChannelValues& values) const {
  const Vec3 given = position.Point3(0);
  // The channels hold offsets from rest: with a rest of (10, 20), the absolute place (15, 20) is
  // stored as (5, 0). The third number is the rotation, which is thus set along with the place.
  const Vec2 offset = Vec2(given) - (isAbsolute ? rig_.bones[bone].rest : Vec2(0));
  values.emplace_back(Rig::Channel(bone, Rig::kX), offset.x);
  values.emplace_back(Rig::Channel(bone, Rig::kY), offset.y);
  values.emplace_back(Rig::Channel(bone, Rig::kRotate), given.z);
}

std::vector<size_t> PoseReader::Channels(const std::string& part, const std::string& property,
                                         const Data& place) const {
  // Beyond these a part blows up over the screen or shrinks to nothing, so such a number is a slip.
  constexpr Range kScale{-50, 50};
  constexpr Range kAlpha{0, 1};
  const bool isScale = property == "scale" || property == "scaleX" || property == "scaleY";
  if (isScale || property == "alpha") place.RequireWithin(isScale ? kScale : kAlpha, "'" + property + "'");

  // Alpha belongs to a slot, so it returns before the part is looked up as a bone.
  if (property == "alpha") return {rig_.Channel(SlotNamed(part, place), Rig::kAlpha)};
  const size_t bone = rig_.BoneNamed(place.WithText(part));
  if (property == "scale") return {Rig::Channel(bone, Rig::kScaleX), Rig::Channel(bone, Rig::kScaleY)};
  return {Rig::Channel(bone, place.WithText(property).OneOf<Rig::BoneChannel>("property", {{"x", Rig::kX},
                                                                                           {"y", Rig::kY},
                                                                                           {"rotate", Rig::kRotate},
                                                                                           {"scaleX", Rig::kScaleX},
                                                                                           {"scaleY", Rig::kScaleY},
                                                                                           {"bend", Rig::kBend},
                                                                                           {"layer", Rig::kLayer}}))};
}

size_t PoseReader::SlotNamed(const std::string& name, const Data& place) const {
  if (const auto slot = rig_.FindSlot(name)) return *slot;
  place.Fail(UnknownName("slot", name, NamesOfAll(rig_.slots)));
}

Art PoseReader::LoadPicture(const Data& name) const {
  if (name.Text() == "none") return {};
  // A name with "/" or "#" already says where its picture is. A bare id goes through its sheet:
  // "smile" from the sheet "faces" is loaded as "faces#smile".
  if (name.Text().find_first_of("/#") != std::string::npos) return Art::Load(name);
  const auto sheet = sheetOfId_.find(name.Text());
  if (sheet == sheetOfId_.end()) name.Fail(UnknownName("picture", name.Text(), NamesOf(sheetOfId_)));
  return Art::Load(name.WithText(sheet->second + "#" + name.Text()));
}

// Tracks store the returned index as a channel value, so attachments may only be appended:
// removing or reordering them would change the pictures of tracks already read. Each name is
// loaded once and shared.
size_t PoseReader::Attachment(const Data& name) {
  const auto known = std::ranges::find(rig_.attachments, name.Text(), &Rig::Attachment::name);
  if (known != rig_.attachments.end()) return known - rig_.attachments.begin();
  rig_.attachments.push_back({name.Text(), LoadPicture(name)});
  return rig_.attachments.size() - 1;
}

}  // namespace penny
