/*
 * Evaluates named easings and curves through points, and reads both from data. An Ease doubles as
 * an index: after Linear at 0 come three forms for each row of kFamilies. ReadEase builds its
 * names in that order and Evaluate divides by it, so the enum, kFamilies and kForms must change
 * together. Curves stand apart: Decode keeps x strictly rising, which the divisions in SmoothSlope
 * and Hermite rely on.
 */
#include "platform/tween/ease.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace penny {
namespace {

float InBounce(float t) {
  // Backwards in time it is a ball that drops and then makes three ever smaller hops.
  constexpr float kSpan = 2.75F;
  const float x = (1 - t) * kSpan;
  // A parabola that peaks at halfWidth squared and crosses zero at middle plus or minus halfWidth.
  // The hops meet at x = 1, 2 and 2.5 and the last lands at 2.75, which is kSpan. Outside its own
  // stretch a hop is negative, so the largest is the one in the air.
  const auto hop = [x](float middle, float halfWidth) { return halfWidth * halfWidth - (x - middle) * (x - middle); };
  return std::max({hop(0, 1), hop(1.5F, 0.5F), hop(2.25F, 0.25F), hop(2.625F, 0.125F)});
}

/// Each family is given by its ease-in; the other two forms are reflections of it.
struct Family {
  const char* name;
  float (*easeIn)(float t);
};
constexpr std::array<Family, 9> kFamilies{{
    {"sine", [](float t) { return 1 - std::cos(t * kPi / 2); }},
    {"quad", [](float t) { return t * t; }},
    {"cubic", [](float t) { return t * t * t; }},
    {"quart", [](float t) { return t * t * t * t; }},
    {"expo", [](float t) { return std::exp2(10 * (t - 1)); }},
    {"circ", [](float t) { return 1 - std::sqrt(1 - t * t); }},
    {"back", [](float t) { return t * t * (2.70158F * t - 1.70158F); }},
    {"elastic", [](float t) { return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / 0.3F); }},
    {"bounce", InBounce},
}};
constexpr std::array<const char*, 3> kForms{"in-", "out-", "in-out-"};

}  // namespace

float Evaluate(Ease ease, float t) {
  if (t <= 0 || t >= 1 || ease == Ease::Linear) return std::clamp(t, 0.F, 1.F);
  // InOutCubic is 9, so index is 8: 8 / 3 = 2 picks cubic, and 8 % 3 = 2 picks the in-out form.
  const size_t index = static_cast<size_t>(ease) - 1;
  const auto easeIn = kFamilies[index / kForms.size()].easeIn;
  switch (index % kForms.size()) {
    case 0:
      return easeIn(t);
    case 1:
      return 1 - easeIn(1 - t);
    default:
      return t < 0.5F ? easeIn(2 * t) / 2 : 1 - easeIn(2 - 2 * t) / 2;
  }
}

Ease ReadEase(const Data& name) {
  std::vector<std::string> names{"linear"};
  for (const Family& family : kFamilies) {
    for (const char* form : kForms) names.push_back(std::string(form) + family.name);
  }
  const auto match = std::ranges::find(names, name.Text());
  if (match == names.end()) name.Fail(UnknownName("ease", name.Text(), names));
  return static_cast<Ease>(match - names.begin());
}

float SmoothSlope(Vec2 before, Vec2 point, Vec2 after) {
  const float in = (point.y - before.y) / (point.x - before.x);
  const float out = (after.y - point.y) / (after.x - point.x);
  // The harmonic mean leans towards the gentler slope: 1 and 3 give 1.5, not 2. Slopes of opposite
  // sign, or a flat one, give 0, which also keeps the divisor from being zero.
  return in * out > 0 ? 2 * in * out / (in + out) : 0;
}

float Hermite(Vec2 from, float fromSlope, Vec2 to, float toSlope, float x) {
  const float span = to.x - from.x;
  const float t = (x - from.x) / span;
  // The first term eases between the heights with level ends; the second adds the slopes and
  // vanishes at both ends. Multiplying by span turns a slope per x into one per t.
  return Lerp(from.y, to.y, t * t * (3 - 2 * t)) + span * t * (1 - t) * (fromSlope * (1 - t) - toSlope * t);
}

float Curve::Evaluate(float x) const {
  if (points.empty()) return x;
  if (x <= points.front().x) return points.front().y;
  if (x >= points.back().x) return points.back().y;
  const auto slope = [this](size_t i) {
    return i == 0 || i + 1 == points.size() ? 0 : SmoothSlope(points[i - 1], points[i], points[i + 1]);
  };
  // The checks above leave x strictly between the first and last points, so the search stops by
  // the last one.
  size_t next = 1;
  while (points[next].x <= x) ++next;
  return Hermite(points[next - 1], slope(next - 1), points[next], slope(next), x);
}

void Decode(const Data& data, Curve& curve, Node& /*scope*/) {
  curve.points.clear();
  for (const Data& point : data.Items()) {
    if (!curve.points.empty() && point.Point().x <= curve.points.back().x) point.Fail("a curve's x must keep rising");
    curve.points.push_back(point.Point());
  }
}

}  // namespace penny
