#include "core/ui_motion.h"

#include "platform/tween/tween.h"

namespace penny {

Tween& PopIn(NodeArg target, Seconds duration) {
  tween::Kill(target);
  target->localScale = Vec3(0);
  target->SetActive(true);
  return tween::Scale(target, 1, duration).Eased(Ease::OutBack);
}

Tween& Pulse(NodeArg target, Vec3 amount) {
  tween::Kill(target);
  // A pulse that was cut short would leave the next one its size to start from, and the button would grow.
  target->localScale = Vec3(1);
  return tween::PunchScale(target, amount, Consts::ANIM_UI_BLINK_TIME).Forever();
}

Tween& Wobble(NodeArg target) {
  tween::Kill(target);
  target->localRotation = Vec3(0);
  return tween::PunchRotation(target, {0, 0, 10}, 2s, 4).Linear().Forever();
}

}  // namespace penny
