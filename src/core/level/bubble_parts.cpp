#include "core/level/bubble_parts.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "core/level/balloon_layout.h"
#include "platform/scene/registry.h"
#include "platform/ui/rect.h"

namespace penny {
namespace {

/// How much wider than drawn a long tail may grow.
constexpr float kWidestTail = 1.6F;

struct PointOnEdge {
  Vec2 position;
  float degrees = 0;
};

/// `distance` along the outline of `box` with round corners, anticlockwise from the left end of its bottom side.
PointOnEdge AlongRoundedBox(const Box& box, float radius, float distance) {
  const Vec2 straight = box.Size() - 2 * radius;
  const float arc = kPi / 2 * radius;
  const Vec2 corners[] = {{box.max.x - radius, box.min.y + radius},
                          {box.max.x - radius, box.max.y - radius},
                          {box.min.x + radius, box.max.y - radius},
                          {box.min.x + radius, box.min.y + radius}};
  const Vec2 starts[] = {{box.min.x + radius, box.min.y},
                         {box.max.x, box.min.y + radius},
                         {box.max.x - radius, box.max.y},
                         {box.min.x, box.max.y - radius}};
  for (int side = 0; side < 4; ++side) {
    const float length = side % 2 == 0 ? straight.x : straight.y;
    const float heading = 90.F * static_cast<float>(side);
    if (distance <= length) {
      return {starts[side] + distance * Vec2(std::cos(Radians(heading)), std::sin(Radians(heading))), heading};
    }
    distance -= length;
    if (distance <= arc || side == 3) {
      const float degrees = heading - 90 + Degrees(std::min(distance, arc) / std::max(radius, 1e-3F));
      return {corners[side] + radius * Vec2(std::cos(Radians(degrees)), std::sin(Radians(degrees))), degrees + 90};
    }
    distance -= arc;
  }
  return {box.min, 0};
}

}  // namespace

void BubbleTail::Aim(Vec2 tip, Vec2 normal) {
  // Across the tail, along the edge: turned so that the tail leans towards its curved side, and wider as it grows
  // longer, so that it does not dwindle to a spike.
  Vec2 across(-normal.y, normal.x);
  if (glm::dot(tip, across) < 0) across = -across;
  const float widening = std::clamp(std::sqrt(Length(tip) / kTailLength), 1.F, kWidestTail);
  placement_ = {across * widening, -tip / kTailLength, {0, 0}};
}

Vec2 BubbleTail::DrawnTip() const { return placement_ * Vec2(0, -kTailLength); }

void DashedEdge::Draw(Painter& painter) {
  const auto* rect = node->Get<Rect>();
  if (rect == nullptr || !*dash) return;
  const Box outline{rect->Bounds().min + *inset, rect->Bounds().max - *inset};
  const float round = std::clamp(*radius, 0.F, std::min(outline.Size().x, outline.Size().y) / 2);
  const Vec2 straight = outline.Size() - 2 * round;
  const float perimeter = 2 * (straight.x + straight.y) + 2 * kPi * round;
  const int count = std::max(4, static_cast<int>(std::lround(perimeter / std::max(*spacing, 1.F))));
  for (int i = 0; i < count; ++i) {
    const auto point = AlongRoundedBox(outline, round, (static_cast<float>(i) + 0.5F) * perimeter / count);
    painter.Draw(dash, Affine::Translation(point.position) * Affine::Rotation(point.degrees), colors::kWhite);
  }
}

REGISTER_COMPONENT(BubbleTail);
REGISTER_COMPONENT(DashedEdge);

}  // namespace penny
