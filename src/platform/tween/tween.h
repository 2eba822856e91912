#pragma once

#include <vector>

#include "platform/scene/node_arg.h"
#include "platform/tween/tweener.h"

// Every tween belongs to a node, and one of zero length lands later in the same frame.
//   tween::MoveX(thief, -15, 3s).Relative().Linear().OnComplete(...);
namespace penny::tween {

/// Stops the tweens of the node and of its components where they are.
void Kill(NodeArg target);
/// Jumps them to their ends instead, and runs their completion callbacks. Endless ones just stop.
void Complete(NodeArg target);
bool IsTweening(NodeArg target);

Tween& Move(NodeArg target, Place to, Seconds duration);
Tween& MoveX(NodeArg target, float x, Seconds duration);
Tween& MoveY(NodeArg target, float y, Seconds duration);
Tween& MoveLocal(NodeArg target, Vec3 to, Seconds duration);
Tween& MoveLocalX(NodeArg target, float x, Seconds duration);
Tween& MoveLocalY(NodeArg target, float y, Seconds duration);
/// Hops `jumps` times (at least once), `height` high, on its way. Linear unless eased.
Tween& Jump(NodeArg target, Place to, float height, int jumps, Seconds duration);

enum class PathShape { Straight, CatmullRom };
/// From where the target is through the world `points`, at an even speed before easing.
Tween& Path(NodeArg target, std::vector<Vec3> points, Seconds duration, PathShape shape = PathShape::CatmullRom);

Tween& Rotate(NodeArg target, Vec3 degrees, Seconds duration);
Tween& RotateLocal(NodeArg target, Vec3 degrees, Seconds duration);
/// About the screen axis, leaving the other two angles.
Tween& RotateZ(NodeArg target, float degrees, Seconds duration);

Tween& Scale(NodeArg target, Vec3 to, Seconds duration);
Tween& Scale(NodeArg target, float to, Seconds duration);
Tween& ScaleX(NodeArg target, float x, Seconds duration);
Tween& ScaleY(NodeArg target, float y, Seconds duration);

// A punch swings out by `punch` and dies down at the start value. It makes `vibrato` swings a second, and at least one
// out and one back; `elasticity` is how far it swings the other way. Punches and shakes are local.
Tween& PunchPosition(NodeArg target, Vec3 punch, Seconds duration, int vibrato = 1, float elasticity = 1);
Tween& PunchRotation(NodeArg target, Vec3 punch, Seconds duration, int vibrato = 1, float elasticity = 1);
Tween& PunchScale(NodeArg target, Vec3 punch, Seconds duration, int vibrato = 1, float elasticity = 1);
Tween& PunchScale(NodeArg target, float punch, Seconds duration, int vibrato = 1, float elasticity = 1);

struct Shake {
  Vec3 strength{1};
  /// Jolts a second.
  int vibrato = 10;
  /// How many degrees a jolt may stray from going straight back.
  float randomness = 90;
  bool fadeOut = true;
};
Tween& ShakePosition(NodeArg target, Seconds duration, const Shake& shake);
Tween& ShakeRotation(NodeArg target, Seconds duration, const Shake& shake);

/// Any value, through a getter and a setter. The tween dies with `owner`.
template <class Get, class Set, class T = std::remove_cvref_t<std::invoke_result_t<Get>>>
Tween& Value(NodeArg owner, Get get, Set set, std::type_identity_t<T> to, Seconds duration) {
  return Service<Tweener>().Add(*owner, duration, [get, set, to](const Tween& tween) -> Tween::Writer {
    const T from = get();
    return [set, from, end = tween.IsRelative() ? from + to : to](float progress) {
      if constexpr (std::is_integral_v<T>) {
        set(from + static_cast<T>(static_cast<double>(end - from) * progress));
      } else {
        set(Lerp(from, end, progress));
      }
    };
  });
}

/// A variable that lives as long as `owner` does, such as a field of one of its components.
template <class T>
Tween& Value(NodeArg owner, T& variable, std::type_identity_t<T> to, Seconds duration) {
  return Value(
      owner, [&variable] { return variable; }, [&variable](T value) { variable = value; }, to, duration);
}

/// The alpha of a canvas group, or of anything with a colour.
Tween& Fade(const auto& target, float alpha, Seconds duration) {
  if constexpr (requires { target->alpha; }) {
    return Value(target, *target->alpha, alpha, duration);
  } else {
    return Value(target, target->color->a, alpha, duration);
  }
}

Tween& Tint(const auto& target, Color color, Seconds duration) {
  return Value(target, *target->color, color, duration);
}

Tween& Fill(const auto& image, float amount, Seconds duration) {
  return Value(image, *image->fillAmount, amount, duration);
}

}  // namespace penny::tween
