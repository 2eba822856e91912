/*
 * Builds the tweens that move, turn and scale a node, and passes requests to stop, complete or
 * look up a node's tweens to the Tweener. Moves and scalings give Value a start, a way to write
 * and an end. Rotations go through Turn instead, because their end angles depend on the start
 * angles and on the tween's options, both read when the starter runs. Local variants work on the
 * node's local fields, the others through its position and rotation accessors.
 */
#include "platform/tween/tween.h"

namespace penny::tween {
namespace {

Tween& MoveAxis(Node& node, int axis, float to, Seconds duration) {
  const auto set = [&node, axis](float value) {
    // The position is read afresh at each write and only one axis is replaced, so MoveX and MoveY
    // can run on the same node together.
    Vec3 position = node.Position();
    position[axis] = value;
    node.SetPosition(position);
  };
  return Value(
      node, [&node, axis] { return node.Position()[axis]; }, set, to, duration);
}

/// `to` gives the end angles for the start angles.
template <class Get, class Set, class To>
Tween& Turn(Node& node, Get get, Set set, To to, Seconds duration) {
  return Service<Tweener>().Add(node, duration, [get, set, to](const Tween& tween) -> Tween::Writer {
    const Vec3 from = get();
    // A relative turn asks for the end angles from zero, which gives the amount to add. For
    // RotateZ that is (0, 0, degrees); passing the start angles instead would count x and y twice.
    Vec3 end = tween.IsRelative() ? from + to(Vec3(0)) : to(from);
    if (!tween.IsRelative() && !tween.IsBeyond360()) {
      for (int axis = 0; axis < 3; ++axis) {
        const float turn = end[axis] - from[axis];
        // Takes the short way round: from 350 to 10 the difference is -340, which wraps to 20, so
        // the end becomes 370. Relative turns and those marked as beyond 360 skip this and keep
        // their full amount, so a relative 720 spins twice.
        if (turn > 180 || turn < -180) end[axis] = from[axis] + WrapDegrees(turn);
      }
    }
    return [set, from, end](float progress) { set(Lerp(from, end, progress)); };
  });
}

template <class To>
Tween& TurnInWorld(Node& node, To to, Seconds duration) {
  return Turn(
      node, [&node] { return node.Rotation(); }, [&node](Vec3 angles) { node.SetRotation(angles); }, to, duration);
}

}  // namespace

void Kill(NodeArg target) { Service<Tweener>().Kill(*target, false); }
void Complete(NodeArg target) { Service<Tweener>().Kill(*target, true); }
bool IsTweening(NodeArg target) { return Service<Tweener>().IsTweening(*target); }

Tween& Move(NodeArg target, Place to, Seconds duration) {
  return Value(
      target, [target] { return target->Position(); }, [target](Vec3 position) { target->SetPosition(position); },
      to.position, duration);
}

Tween& MoveX(NodeArg target, float x, Seconds duration) { return MoveAxis(*target, 0, x, duration); }
Tween& MoveY(NodeArg target, float y, Seconds duration) { return MoveAxis(*target, 1, y, duration); }

Tween& MoveLocal(NodeArg target, Vec3 to, Seconds duration) {
  return Value(target, target->localPosition, to, duration);
}
// Only the x component is handed over, so a tween of y on the same node is left alone.
Tween& MoveLocalX(NodeArg target, float x, Seconds duration) {
  return Value(target, target->localPosition.x, x, duration);
}
Tween& MoveLocalY(NodeArg target, float y, Seconds duration) {
  return Value(target, target->localPosition.y, y, duration);
}

Tween& Rotate(NodeArg target, Vec3 degrees, Seconds duration) {
  return TurnInWorld(
      *target, [degrees](Vec3) { return degrees; }, duration);
}

Tween& RotateZ(NodeArg target, float degrees, Seconds duration) {
  // Keeps x and y at their start angles. Unlike MoveAxis, each write sets all three angles, so
  // another rotation tween running on the node would be overwritten, or overwrite this one.
  return TurnInWorld(
      *target, [degrees](Vec3 from) { return Vec3(from.x, from.y, degrees); }, duration);
}

Tween& RotateLocal(NodeArg target, Vec3 degrees, Seconds duration) {
  return Turn(
      *target, [target] { return target->localRotation; }, [target](Vec3 angles) { target->localRotation = angles; },
      [degrees](Vec3) { return degrees; }, duration);
}

Tween& Scale(NodeArg target, Vec3 to, Seconds duration) { return Value(target, target->localScale, to, duration); }
Tween& Scale(NodeArg target, float to, Seconds duration) { return Scale(target, Vec3(to), duration); }
Tween& ScaleX(NodeArg target, float x, Seconds duration) { return Value(target, target->localScale.x, x, duration); }
Tween& ScaleY(NodeArg target, float y, Seconds duration) { return Value(target, target->localScale.y, y, duration); }

}  // namespace penny::tween
