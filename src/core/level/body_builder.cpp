/*
 * Changes the heroine's size in one step shortly after a puff starts. The two sequences belong in
 * pairs, growth first, because the lift is relative: shrinking alone would leave her 0.8 too low.
 */
#include "core/level/body_builder.h"

#include "core/level/character.h"
#include "core/level/staging.h"
#include "platform/render/particles.h"
#include "platform/tween/tween.h"

namespace penny {
namespace {

constexpr float grownScale = 1.2F;
// Her feet stay on the sand while she grows about her middle.
constexpr float grownLift = 0.8F;

}  // namespace

Sequence GrowIntoBodyBuilder(Character& heroine, Particles& puff) {
  Detach(MainCamera());
  Hush(heroine);
  co_await PlayOnce(heroine, "Beach_Level/Vitamins");

  puff.Play();
  co_await 0.1s;

  tween::Scale(heroine.origin, grownScale, 0s);
  tween::MoveY(heroine.origin, grownLift, 0s).Relative();
  PlayLooping(heroine, "Beach_Level/Body_building");
}

Sequence ShrinkBack(Character& heroine, Particles& puff) {
  puff.Play();
  co_await 0.1s;

  // The scale is set outright, not divided back, so she ends at 1 whatever it was before.
  tween::Scale(heroine.origin, 1, 0s);
  tween::MoveY(heroine.origin, -grownLift, 0s).Relative();
}

}  // namespace penny
