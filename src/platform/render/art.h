#pragma once

#include <map>
#include <string>

#include "platform/base/math.h"
#include "platform/content/data.h"

namespace penny {

class Node;
struct Picture;

/// Colours by the class names of a drawing: `class="hair"` is filled, and `class="hair-line"` stroked, with "hair".
using Palette = std::map<std::string, Color>;

/// A picture from content/art/, cheap to copy and valid for the whole process. Its space is in pixels of the drawing,
/// with the origin at its pivot and y up. The default is no picture.
class Art {
 public:
  Art() = default;
  /// "props/tools#magnet", or "ui/logo" for a whole drawing. A bad name is blamed on `name`.
  static Art Load(const Data& name);

  /// This picture in other colours; itself when it has none of the palette's classes.
  Art Recolored(const Palette& palette) const;

  explicit operator bool() const { return picture_ != nullptr; }
  bool operator==(const Art&) const = default;

  const std::string& Name() const;
  /// Where the pivot lies in the drawing, y up.
  Vec2 Pivot() const;
  /// Everything that is inked.
  Box Bounds() const;

 private:
  const Picture* picture_ = nullptr;
};

/// Also notes the picture as one that `scope`'s scene may show, so that it is rasterised while the scene loads.
void Decode(const Data& data, Art& art, Node& scope);

}  // namespace penny
