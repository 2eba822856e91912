/*
 * Runs as a coroutine: after 3 s of looping animation the double, the broken picture, the flying
 * cap and the water all come in together, and the last second lets an awaiting caller see the
 * gush.
 */
#include "core/level/hydrant.h"

#include "core/level/staging.h"
#include "platform/render/sprite.h"
#include "platform/tween/tween.h"

namespace penny {

Sequence OpenInHerFace(Hydrant hydrant, NodeArg heroine, NodeArg soaked) {
  PlayLooping(heroine, "Fire/opentheredwater");
  co_await 3s;

  Hide(heroine);
  Show(soaked);
  // `body` is a reference held across the wait, so the sprite must outlive it.
  hydrant.body.sprite = hydrant.broken;
  tween::MoveY(hydrant.cap, 30, 1s).Relative();
  PlayClip(Clips::WaterExplosion);
  Show(hydrant.splash, hydrant.gush);
  co_await 1s;
}

}  // namespace penny
