#pragma once

#include "platform/skeleton/skeleton.h"

namespace penny {

struct SkeletonExtensions {
  /// To be awaited: the whole length of the animation now playing, whatever part of it has played and however fast.
  [[nodiscard]] static Seconds WaitForAnimationComplation(const Skeleton& skeleton) { return skeleton.Duration(); }

  /// Plays the animation and sets the speed of the whole skeleton, which stands still when frozen.
  static void SetAnimationState(Skeleton& skeleton, std::string_view name, bool isLoop, bool freeze, float timeScale) {
    skeleton.Play(name, isLoop);
    skeleton.timeScale = freeze ? 0 : timeScale;
  }
};

}  // namespace penny
