/*
 * Punches and shakes a node's local position, rotation or scale, and brings it back to rest. Punch
 * and Jolt lay out all the offsets in advance, the former to and fro along one vector, the latter
 * in randomly turned directions. Swing puts a zero at both ends of that list and adds a tween that
 * eases from each offset to the next. The tween writes straight into the node's field through a
 * reference, so the field must outlive it.
 */
#include <algorithm>
#include <cmath>

#include "platform/base/random.h"
#include "platform/tween/tween.h"

namespace penny::tween {
namespace {

int SwingCount(int vibrato, Seconds duration) {
  // At least two swings, one out and one back, however short the duration. A vibrato of 10 over
  // half a second gives 5. The callers make one offset fewer than this, as the last swing leads
  // back to zero.
  return std::max(2, static_cast<int>(static_cast<float>(vibrato) * duration.count()));
}

/// Swings `value` through `offsets` from where it starts, and back there.
Tween& Swing(Node& node, Vec3& value, std::vector<Vec3> offsets, Seconds duration) {
  offsets.insert(offsets.begin(), Vec3(0));
  offsets.emplace_back(0);
  const auto starter = [&value, offsets = std::move(offsets)](const Tween&) -> Tween::Writer {
    // The rest value is copied when the starter runs, and every write is computed from it, so
    // offsets do not pile up from frame to frame.
    return [&value, offsets, rest = value](float progress) {
      const float swings = std::clamp(progress, 0.F, 1.F) * static_cast<float>(offsets.size() - 1);
      // At progress 1, swings equals the index of the last offset, which has no successor. Capping
      // the index keeps the final pair with t = 1, so the value ends at rest.
      const size_t swing = std::min(static_cast<size_t>(swings), offsets.size() - 2);
      const float t = Evaluate(Ease::InOutSine, swings - static_cast<float>(swing));
      value = rest + Lerp(offsets[swing], offsets[swing + 1], t);
    };
  };
  // Each swing is already eased above, so overall progress stays linear and all swings last
  // equally long.
  return Service<Tweener>().Add(node, duration, starter).Linear();
}

Tween& Punch(Node& node, Vec3& value, Vec3 punch, Seconds duration, int vibrato, float elasticity) {
  const int count = SwingCount(vibrato, duration);
  std::vector<Vec3> offsets;
  for (int i = 0; i + 1 < count; ++i) {
    // With a count of 5 the strengths are 1, 0.8, 0.6 and 0.4. An elasticity of 0.5 then gives
    // factors of 1, -0.4, 0.6 and -0.2; an elasticity of 0 removes the swing to the far side.
    const float strength = 1 - static_cast<float>(i) / static_cast<float>(count);
    offsets.push_back(punch * strength * (i % 2 == 0 ? 1 : -elasticity));
  }
  return Swing(node, value, std::move(offsets), duration);
}

Tween& Jolt(Node& node, Vec3& value, Seconds duration, const Shake& shake) {
  const int count = SwingCount(shake.vibrato, duration);
  std::vector<Vec3> offsets;
  float heading = Random::Range(0.F, 360.F);
  for (int i = 0; i + 1 < count; ++i) {
    const float strength = shake.fadeOut ? 1 - static_cast<float>(i) / static_cast<float>(count) : 1;
    const float side = i % 2 == 0 ? 1 : -1;
    const Vec3 direction(std::cos(Radians(heading)), std::sin(Radians(heading)), side * Random::Range(0.5F, 1.F));
    offsets.push_back(shake.strength * direction * strength);
    // Half a turn, give or take the randomness, sends the next offset roughly to the opposite
    // side. At a randomness of 90 the heading turns by 90 to 270 degrees.
    heading += 180 + Random::Range(-shake.randomness, shake.randomness);
  }
  return Swing(node, value, std::move(offsets), duration);
}

}  // namespace

Tween& PunchPosition(NodeArg target, Vec3 punch, Seconds duration, int vibrato, float elasticity) {
  return Punch(*target, target->localPosition, punch, duration, vibrato, elasticity);
}

Tween& PunchRotation(NodeArg target, Vec3 punch, Seconds duration, int vibrato, float elasticity) {
  return Punch(*target, target->localRotation, punch, duration, vibrato, elasticity);
}

Tween& PunchScale(NodeArg target, Vec3 punch, Seconds duration, int vibrato, float elasticity) {
  return Punch(*target, target->localScale, punch, duration, vibrato, elasticity);
}

Tween& PunchScale(NodeArg target, float punch, Seconds duration, int vibrato, float elasticity) {
  return PunchScale(target, Vec3(punch), duration, vibrato, elasticity);
}

Tween& ShakePosition(NodeArg target, Seconds duration, const Shake& shake) {
  return Jolt(*target, target->localPosition, duration, shake);
}

Tween& ShakeRotation(NodeArg target, Seconds duration, const Shake& shake) {
  return Jolt(*target, target->localRotation, duration, shake);
}

}  // namespace penny::tween
