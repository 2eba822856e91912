/*
 * Starts a staggered set of tweens on child sprites, and stops them again to restore size,
 * position and opacity.
 */
#include "core/level/waves.h"

#include "platform/render/sprite.h"
#include "platform/tween/tween.h"

namespace penny {

Sequence SpreadWaves(Node& waves) {
  for (Sprite* wave : waves.FindAllInChildren<Sprite>()) {
    tween::Scale(wave, 2, 2s).Linear();
    tween::MoveX(wave, 5, 2s).Relative().Linear();
    // The fade waits one second, so it ends together with the two-second growth and move.
    tween::Fade(wave, 0, 1s).Delay(1s).Linear();
    co_await 0.4s;
  }
}

void ResetWaves(Node& waves) {
  for (Sprite* wave : waves.FindAllInChildren<Sprite>()) {
    tween::Kill(wave);
    wave->node->localScale = Vec3(0);
    wave->node->localPosition = Vec3(0);
    wave->color->a = 1;
  }
}

}  // namespace penny
