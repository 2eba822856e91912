/*
 * Implements the angle, placement and bounding box calculations that are not inline.
 */
#include "platform/base/math.h"

#include <cmath>
#include <glm/common.hpp>

namespace penny {

float Length(Vec2 vector) { return std::sqrt(vector.x * vector.x + vector.y * vector.y); }

// Rounds to the nearest whole turn and keeps the rest: 270 gives -90.
float WrapDegrees(float degrees) { return std::remainder(degrees, 360.F); }

Affine Affine::Rotation(float degrees) {
  const float cos = std::cos(Radians(degrees));
  const float sin = std::sin(Radians(degrees));
  return {{cos, sin}, {-sin, cos}};
}

Affine Affine::Inverse() const {
  const float determinant = Determinant();
  if (std::abs(determinant) < 1e-12F) return {};
  Affine inverse{Vec2{y.y, -x.y} / determinant, Vec2{-y.x, x.x} / determinant};
  // The inverse's origin is still zero here, so the product applies only its axes.
  inverse.origin = -(inverse * origin);
  return inverse;
}

Box Affine::Bounds(const Box& box) const {
  const Vec2 center = *this * box.Center();
  // Absolute axes give the reach whatever the rotation: a unit box turned by 45 degrees becomes
  // about 1.41 wide.
  const Vec2 reach = (glm::abs(x) * box.Size().x + glm::abs(y) * box.Size().y) / 2.F;
  return {center - reach, center + reach};
}

}  // namespace penny
