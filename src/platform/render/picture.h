#pragma once

#include <string>

#include "platform/render/art.h"
#include "platform/render/bitmap.h"

namespace penny {

/// What an `Art` stands for: something that can be rasterised at any size. It lives as long as the process, and any
/// thread may ask for its bounds or paint it.
class Picture {
 public:
  enum class Kind { Drawing, Glyph, Solid };

  Picture(Kind kind, std::string name, Vec2 pivot = {}) : kind(kind), name(std::move(name)), pivot(pivot) {}
  Picture(const Picture&) = delete;
  Picture& operator=(const Picture&) = delete;
  virtual ~Picture() = default;

  const Kind kind;
  const std::string name;
  const Vec2 pivot;

  virtual Box Bounds() const = 0;
  /// Stretches `region` of the picture over the whole of `target`, which starts out transparent.
  virtual void Paint(const Box& region, Bitmap& target) const = 0;
  virtual const Picture& Recolored(const Palette& /*palette*/) const { return *this; }
  /// A length, in the picture's units, that is best rasterised as whole pixels; 0 if there is none.
  virtual float PixelGrid() const { return 0; }
};

/// Plain white, from the origin to (1, 1) and well beyond, so that a fill has no soft edge.
const Picture& SolidPicture();

}  // namespace penny
