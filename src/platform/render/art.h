#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/base/math.h"
#include "platform/content/data.h"

namespace penny {

class Node;
class Picture;

/// Colours by the class names of a drawing: `class="hair"` is filled, and `class="hair-line"` stroked, with "hair".
using Palette = std::map<std::string, Color>;

/// A picture from content/art/, cheap to copy and valid for the whole process. Its space is in pixels of the drawing,
/// with the origin at its pivot and y up. The default is no picture.
class Art {
 public:
  Art() = default;
  explicit Art(const Picture& picture) : picture_(&picture) {}
  /// "props/tools#magnet", or "ui/logo" for a whole drawing. A bad name is blamed on `name`.
  static Art Load(const Data& name);
  /// The same for a name that the code gives.
  static Art Named(const std::string& name);

  /// The ids in the drawing that `file` names.
  static std::vector<std::string> IdsIn(const Data& file);

  /// This picture in other colours; itself when it has none of the palette's classes.
  Art Recolored(const Palette& palette) const;

  explicit operator bool() const { return picture_ != nullptr; }
  bool operator==(const Art&) const = default;

  const std::string& Name() const;
  /// Where the pivot lies in the drawing, y up.
  Vec2 Pivot() const;
  /// Everything that is inked.
  Box Bounds() const;

  const Picture& Source() const { return *picture_; }

 private:
  const Picture* picture_ = nullptr;
};

/// Also notes the picture as one that `scope`'s scene may show, so that it is rasterised while the scene loads.
void Decode(const Data& data, Art& art, Node& scope);
/// Notes that `scope`'s scene may show the picture magnified so much on the 1080x1920 screen, wherever it is drawn.
void NoteArt(Node& scope, Art art, float magnification);

struct NotedPicture {
  Art art;
  /// On the 1080x1920 screen, or 0 for as large as `node` is shown.
  float magnification = 0;
};
/// The pictures noted for the components of `node`.
std::vector<NotedPicture> NotedArt(const Node& node);

}  // namespace penny
