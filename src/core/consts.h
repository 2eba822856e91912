#pragma once

#include "platform/base/math.h"
#include "platform/base/time.h"

namespace penny {

// NOLINTBEGIN(readability-identifier-naming)
struct Consts {
  /// Every full-screen fade.
  static constexpr Seconds LOADING_ANIM_TIME = 0.4s;
  /// The period and the size of a button's pulse.
  static constexpr Seconds ANIM_UI_BLINK_TIME = 1s;
  static constexpr Vec3 ANIM_UI_PUNCH_FACTOR{0.05F};
};
// NOLINTEND(readability-identifier-naming)

}  // namespace penny
