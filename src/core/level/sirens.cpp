/*
 * Runs the siren sound together with a coroutine that punches the red and the blue light in turn.
 * The coroutine loops until StopLights ends it, and the sound is stopped separately.
 */
#include "core/level/sirens.h"

#include <algorithm>

#include "platform/scene/registry.h"
#include "platform/tween/tween.h"

namespace penny {
namespace {

constexpr float kGrowthPerCycle = 0.4F;
constexpr float kLargestPunch = 5;
constexpr Seconds kFlash = 0.5s;

}  // namespace

REGISTER_COMPONENT(Sirens);

void Sirens::Play(Seconds approach) {
  sirenSounds_->Play();
  Start(&Sirens::AnimateSirensCor);
  tween::Value(sirenSounds_, *sirenSounds_->volume, 1, approach).Eased(Ease::InExpo);
}

void Sirens::StopLights() { Stop(&Sirens::AnimateSirensCor); }

void Sirens::ShrinkLights() { redSiren_->localScale = blueSiren_->localScale = Vec3(1); }

void Sirens::StopSound() { sirenSounds_->Stop(); }

Sequence Sirens::AnimateSirensCor() {
  while (true) {
    // Grows once per red and blue pair: 1.4, 1.8, 2.2, up to 5 at the tenth.
    scaleSize_ = std::min(scaleSize_ + kGrowthPerCycle, kLargestPunch);
    tween::PunchScale(redSiren_, scaleSize_, kFlash).Linear();
    co_await kFlash;

    tween::PunchScale(blueSiren_, scaleSize_, kFlash).Linear();
    co_await kFlash;
  }
}

}  // namespace penny
