#pragma once

#include <map>
#include <memory>
#include <mutex>

#include "platform/render/picture.h"
#include "platform/render/svg_file.h"

namespace penny {

/// A piece of an SVG file in one set of colours.
class SvgPicture final : public Picture {
 public:
  /// `path` is what a fault in the markup is blamed on.
  SvgPicture(std::string name, std::string path, SvgExcerpt excerpt);
  /// A variant of `original`, made by `Recolored`.
  SvgPicture(const SvgPicture& original, Palette colors, std::string styleSheet);

  Box Bounds() const override;
  void Paint(const Box& region, Bitmap& target) const override;
  const Picture& Recolored(const Palette& palette) const override;
  float PixelGrid() const override { return shape_.excerpt.patternGrid; }

 private:
  /// What all colourings have in common.
  struct Shape {
    std::string path;
    SvgExcerpt excerpt;
    std::once_flag measured;
    Box bounds;
    /// By style sheet.
    std::map<std::string, std::unique_ptr<SvgPicture>> variants;
  };

  std::unique_ptr<Shape> ownShape_;
  Shape& shape_;
  Palette colors_;
  std::string styleSheet_;
};

}  // namespace penny
