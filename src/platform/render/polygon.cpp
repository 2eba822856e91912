/*
 * Combines boxes and clips convex polygons to them, one side of the box at a time, so that each
 * cut works on what the last one left.
 */
#include "platform/render/polygon.h"

#include <algorithm>
#include <glm/common.hpp>

namespace penny {
namespace {

/// Keeps the side of `limit` on `axis` that `side` (1 or -1) points to.
void ClipSide(std::vector<Vec2>& polygon, int axis, float limit, float side) {
  const auto depth = [&](Vec2 point) { return (point[axis] - limit) * side; };
  // An empty polygon also returns here, so count is never 0 below.
  if (std::ranges::all_of(polygon, [&](Vec2 point) { return depth(point) >= 0; })) return;

  const size_t count = polygon.size();
  for (size_t i = 0; i < count; ++i) {
    const Vec2 from = polygon[i];
    const Vec2 to = polygon[(i + 1) % count];
    if (depth(from) >= 0) polygon.push_back(from);
    if (depth(from) * depth(to) < 0) {
      // With depths of 3 and -1 the edge is cut 3 / 4 of the way along.
      Vec2 crossing = from + (to - from) * (depth(from) / (depth(from) - depth(to)));
      crossing[axis] = limit;
      polygon.push_back(crossing);
    }
  }
  // The new points were appended behind the old ones, which were still being read.
  polygon.erase(polygon.begin(), polygon.begin() + static_cast<std::ptrdiff_t>(count));
}

}  // namespace

Box Intersection(const Box& a, const Box& b) { return {glm::max(a.min, b.min), glm::min(a.max, b.max)}; }

Box Union(const Box& a, const Box& b) { return {glm::min(a.min, b.min), glm::max(a.max, b.max)}; }

Box BoundsOf(std::span<const Vec2> points) {
  Box bounds{points.front(), points.front()};
  for (const Vec2 point : points) bounds = Union(bounds, {point, point});
  return bounds;
}

void ClipPolygon(std::vector<Vec2>& polygon, const Box& box) {
  for (int axis = 0; axis < 2; ++axis) {
    ClipSide(polygon, axis, box.min[axis], 1);
    ClipSide(polygon, axis, box.max[axis], -1);
  }
}

}  // namespace penny
