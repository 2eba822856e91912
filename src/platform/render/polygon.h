#pragma once

#include <array>
#include <span>
#include <vector>

#include "platform/base/math.h"

namespace penny {

inline bool IsEmpty(const Box& box) { return box.min.x >= box.max.x || box.min.y >= box.max.y; }
inline bool Overlap(const Box& a, const Box& b) {
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}
inline std::array<Vec2, 4> CornersOf(const Box& box) {
  return {box.min, Vec2(box.max.x, box.min.y), box.max, Vec2(box.min.x, box.max.y)};
}

Box Intersection(const Box& a, const Box& b);
Box Union(const Box& a, const Box& b);
/// `points` must not be empty.
Box BoundsOf(std::span<const Vec2> points);
/// Cuts off what lies outside `box`. The polygon is convex, and may end up empty.
void ClipPolygon(std::vector<Vec2>& polygon, const Box& box);

}  // namespace penny
