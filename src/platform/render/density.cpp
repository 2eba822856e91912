#include "platform/render/density.h"

#include <algorithm>
#include <cmath>

namespace penny {
namespace {

/// Small pictures turn and slide by fractions of a pixel. With pixels to spare they stay crisp and do not shimmer.
constexpr float kOversampling = 1.5F;
constexpr float kLargestOversampledSide = 220;
/// A picture blown up over the screen is a glow or a burst of rays, which is not worth a backdrop's pixels.
constexpr float kUsualMagnification = 2;
constexpr float kLargestBlownUpSide = 800;

/// The sides of a square with the pixel count of the smallest and the largest raster.
constexpr float kSmallestSide = 16;
constexpr float kLargestSide = 5000;
/// Letters are made on demand, in steps of half an octave, so that a bubble that pops up needs only a few sizes.
constexpr float kSmallestGlyphDensity = 0.25F;
constexpr float kLargestGlyphDensity = 4;

/// The SVG library fills a pattern hundreds of times faster when its tiles fall on whole pixels, and a density a
/// little off the ideal is worth that.
float OnPixelGrid(const Picture& picture, float density) {
  const float grid = picture.PixelGrid();
  if (grid <= 0) return density;
  const float snapped = std::max(std::round(density * grid), 1.F) / grid;
  return IsSharp(snapped, density) ? snapped : density;
}

}  // namespace

float IdealDensity(const Picture& picture, float magnification, float displayScale) {
  if (picture.kind == Picture::Kind::Solid) return 1;
  if (picture.kind == Picture::Kind::Glyph) {
    const float stepped = std::exp2(std::round(2 * std::log2(magnification * displayScale * 1.7F)) / 2);
    return std::clamp(stepped, kSmallestGlyphDensity, kLargestGlyphDensity);
  }
  const Vec2 size = picture.Bounds().Size();
  const float side = std::max(std::sqrt(size.x * size.y), 1.F);
  const float shown = displayScale * std::min(magnification, std::max(kUsualMagnification, kLargestBlownUpSide / side));
  const float density = side * shown <= kLargestOversampledSide ? shown * kOversampling : shown;
  return OnPixelGrid(picture, std::clamp(density, kSmallestSide / side, kLargestSide / side));
}

bool IsSharp(float density, float ideal) { return density >= ideal / 1.25F && density <= ideal * 1.25F; }

bool IsPassable(float density, float ideal) { return density >= ideal * 0.55F && density <= ideal * 2.2F; }

}  // namespace penny
