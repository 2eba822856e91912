#pragma once

#include <vector>

#include "platform/base/math.h"
#include "platform/content/data.h"

namespace penny {

class Node;

// clang-format off
enum class Ease {
  Linear,
  InSine,    OutSine,    InOutSine,
  InQuad,    OutQuad,    InOutQuad,
  InCubic,   OutCubic,   InOutCubic,
  InQuart,   OutQuart,   InOutQuart,
  InExpo,    OutExpo,    InOutExpo,
  InCirc,    OutCirc,    InOutCirc,
  InBack,    OutBack,    InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce,  OutBounce,  InOutBounce,
};
// clang-format on

/// The progress at `t`; exactly 0 at 0 and 1 at 1.
float Evaluate(Ease ease, float t);
/// "linear", "in-quad", "out-back", "in-out-sine"...
Ease ReadEase(const Data& name);

/// A smooth curve through points of rising x, which never overshoots them. It is level beyond its ends.
struct Curve {
  std::vector<Vec2> points;

  float Evaluate(float x) const;
};

/// [[0, 0], [0.7, 1.2], [1, 1]]
void Decode(const Data& data, Curve& curve, Node& scope);

/// The slope at `point` that joins its neighbours smoothly without overshooting: level at a peak or beside a plateau.
float SmoothSlope(Vec2 before, Vec2 point, Vec2 after);
/// The cubic from `from` to `to` with the given slopes at its ends, at `x`.
float Hermite(Vec2 from, float fromSlope, Vec2 to, float toSlope, float x);

}  // namespace penny
