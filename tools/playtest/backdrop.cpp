#include "playtest/backdrop.h"

#include <algorithm>
#include <glm/common.hpp>
#include <unordered_map>

#include "platform/render/draw_list.h"
#include "platform/render/picture.h"

namespace penny {
namespace {

constexpr glm::ivec2 kSamples{19, 33};
/// The outermost samples lie this many pixels inside the screen, so that an edge that just meets it counts as covering.
constexpr float kInset = 6;
/// Pixels of a drawing to one of its mask.
constexpr float kMaskCoarseness = 4;
constexpr float kLargestMask = 1024;
/// Less than this much showing through is only the seam between two soft edges.
constexpr float kMostLeak = 0.4F;

const Bitmap& MaskOf(const Picture& picture) {
  static std::unordered_map<const Picture*, Bitmap> masks;
  const auto [entry, isNew] = masks.try_emplace(&picture);
  if (isNew) {
    entry->second = Bitmap(glm::clamp(picture.Bounds().Size() / kMaskCoarseness, 1.F, kLargestMask));
    picture.Paint(picture.Bounds(), entry->second);
  }
  return entry->second;
}

float OpacityAt(const DrawItem& item, Vec2 point) {
  const Bitmap& mask = MaskOf(item.art.Source());
  const Box bounds = item.art.Bounds();
  const Vec2 fraction = (item.toScreen.Inverse() * point - bounds.min) / bounds.Size();
  const PixelSize pixel =
      glm::clamp(PixelSize(Vec2(fraction.x, 1 - fraction.y) * Vec2(mask.size)), PixelSize(0), mask.size - 1);
  return item.state.tint.a * static_cast<float>(mask.At(pixel.x, pixel.y) >> 24) / 255;
}

bool IsSeeThrough(const DrawList& list, Vec2 point) {
  float leak = 1;
  for (const DrawItem& item : list.Items()) {
    if (item.blend == Blend::Normal && list.Covers(item, point)) leak *= 1 - OpacityAt(item, point);
    if (leak < kMostLeak) return false;
  }
  return true;
}

}  // namespace

std::optional<Vec2> FindBackdropGap() {
  DrawList list;
  list.Build();
  const Vec2 step = (kScreenSize - 2 * kInset) / Vec2(kSamples - 1);
  for (int row = 0; row < kSamples.y; ++row) {
    for (int column = 0; column < kSamples.x; ++column) {
      const Vec2 point = kScreenBox.min + kInset + step * Vec2(column, row);
      if (IsSeeThrough(list, point)) return point;
    }
  }
  return std::nullopt;
}

}  // namespace penny
