#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace penny {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;

/// Art is drawn at this many pixels to a world unit.
inline constexpr float kPixelsPerUnit = 100;
/// The portrait screen that all art and every interface layout is made for.
inline constexpr Vec2 kScreenSize{1080, 1920};
inline constexpr float kPi = 3.14159265358979F;

constexpr float Radians(float degrees) { return degrees * kPi / 180; }
constexpr float Degrees(float radians) { return radians * 180 / kPi; }

/// Exact at both ends, and extrapolates outside them.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
  return from == to ? from : from * (1 - t) + to * t;
}

float Length(Vec2 vector);
/// The same direction as `degrees`, within half a turn of zero.
float WrapDegrees(float degrees);

/// Straight (not premultiplied) red, green, blue and alpha, from 0 to 1.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  bool operator==(const Color&) const = default;
  constexpr Color operator+(const Color& c) const { return {r + c.r, g + c.g, b + c.b, a + c.a}; }
  constexpr Color operator*(const Color& c) const { return {r * c.r, g * c.g, b * c.b, a * c.a}; }
  constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
};

namespace colors {
inline constexpr Color kWhite{1, 1, 1};
/// Outlines, lettering and the bars beside the screen.
inline constexpr Color kInk{0x3b / 255.F, 0x24 / 255.F, 0x47 / 255.F};
inline constexpr Color kRed{1, 0, 0};
inline constexpr Color kGreen{0, 1, 0};
inline constexpr Color kYellow{1, 0.92F, 0.016F};
}  // namespace colors

struct Box {
  Vec2 min{}, max{};

  Vec2 Size() const { return max - min; }
  Vec2 Center() const { return (min + max) / 2.F; }
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
};

/// A 2-D placement: where the x axis, the y axis and the origin end up.
struct Affine {
  Vec2 x{1, 0}, y{0, 1}, origin{0, 0};

  static Affine Translation(Vec2 offset) { return {.origin = offset}; }
  static Affine Scaling(Vec2 scale) { return {{scale.x, 0}, {0, scale.y}}; }
  /// Anticlockwise.
  static Affine Rotation(float degrees);

  Vec2 operator*(Vec2 point) const { return origin + x * point.x + y * point.y; }
  Affine operator*(const Affine& inner) const {
    return {x * inner.x.x + y * inner.x.y, x * inner.y.x + y * inner.y.y, *this * inner.origin};
  }
  float Determinant() const { return x.x * y.y - x.y * y.x; }
  /// A placement squashed flat has no inverse, and gives the identity.
  Affine Inverse() const;
  /// The smallest box around the placed `box`.
  Box Bounds(const Box& box) const;
};

}  // namespace penny
