#include "platform/render/art.h"

#include <unordered_map>

#include "platform/content/content.h"
#include "platform/render/svg_picture.h"
#include "platform/scene/component.h"

namespace penny {
namespace {

/// A file, and the pieces of it that have been asked for.
struct Sheet {
  explicit Sheet(const std::string& path) : file(path) {}

  SvgFile file;
  std::map<std::string, SvgPicture> pieces;
};

/// Each file is read once a process.
Sheet& SheetAt(const std::string& path) {
  static std::map<std::string, Sheet> sheets;
  return sheets.try_emplace(path, path).first->second;
}

/// Which file a name means depends on the run's content folders, and asking the disk every time would be slow.
struct ArtByName {
  std::unordered_map<std::string, Art> known;
};

/// The pictures that the fields of each node name.
class ArtNotes {
 public:
  void Add(Node& node, NotedPicture picture) {
    if (notes_.size() >= sweepAt_) {
      std::erase_if(notes_, [](const auto& entry) { return !entry.second.node; });
      sweepAt_ = 2 * notes_.size() + 1;
    }
    Note& note = notes_[&node];
    if (!note.node) note = {&node};
    note.pictures.push_back(picture);
  }

  std::vector<NotedPicture> Of(const Node& node) const {
    const auto entry = notes_.find(&node);
    return entry != notes_.end() && entry->second.node ? entry->second.pictures : std::vector<NotedPicture>();
  }

 private:
  struct Note {
    /// Tells the node from a dead one that had its address.
    Handle<Node> node;
    std::vector<NotedPicture> pictures;
  };

  std::unordered_map<const Node*, Note> notes_;
  size_t sweepAt_ = 0;
};

}  // namespace

std::vector<std::string> Art::IdsIn(const Data& file) {
  return SheetAt(Service<Content>().Resolve("art", file, ".svg")).file.Ids();
}

Art Art::Load(const Data& name) {
  const std::string& text = name.Text();
  Art& art = Service<ArtByName>().known[text];
  if (art) return art;

  const size_t hash = text.find('#');
  const std::string id = hash == std::string::npos ? "" : text.substr(hash + 1);
  const std::string path = Service<Content>().Resolve("art", name.WithText(text.substr(0, hash)), ".svg");
  Sheet& sheet = SheetAt(path);
  if (hash != std::string::npos && !sheet.file.Has(id)) {
    name.Fail(UnknownName("piece of " + text.substr(0, hash), id, sheet.file.Ids()));
  }
  if (!sheet.pieces.contains(id)) sheet.pieces.try_emplace(id, text, path, sheet.file.Excerpt(id));
  art = Art(sheet.pieces.at(id));
  return art;
}

Art Art::Named(const std::string& name) { return Load(Data().WithText(name)); }

Art Art::Recolored(const Palette& palette) const { return *this ? Art(picture_->Recolored(palette)) : *this; }

const std::string& Art::Name() const {
  static const std::string kNone;
  return *this ? picture_->name : kNone;
}

Vec2 Art::Pivot() const { return *this ? picture_->pivot : Vec2(); }

Box Art::Bounds() const { return *this ? picture_->Bounds() : Box(); }

void Decode(const Data& data, Art& art, Node& scope) {
  art = data.IsEmpty() ? Art() : Art::Load(data);
  if (art) Service<ArtNotes>().Add(scope, {art});
}

void NoteArt(Node& scope, Art art, float magnification) {
  if (art && magnification > 0) Service<ArtNotes>().Add(scope, {art, magnification});
}

std::vector<NotedPicture> NotedArt(const Node& node) { return Service<ArtNotes>().Of(node); }

}  // namespace penny
