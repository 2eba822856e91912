/*
 * Walks, runs, throws and dresses a character by starting a tween or a coroutine and returning at
 * once. `WalkTo` and `SneakTo` are told how long to take, while the other walks work it out from
 * distance and speed. Footsteps start with the walk and are stopped by its completion callback;
 * `StopWalking` silences them itself as it kills the tween. A throw is split in two: `StartThrow`
 * plays the animation and reports the total time, and `ThrowCor` launches the object later.
 */
#include "core/level/character.h"

#include "core/level/animation_names.h"
#include "core/level/staging.h"
#include "platform/scene/registry.h"
#include "platform/store/prefs.h"
#include "platform/tween/tween.h"

namespace penny {
namespace {

// The sound stops before `callBack` runs, so a callback that starts the next walk keeps the
// footsteps of that walk.
Callback StopFootstepsThen(Callback callBack) {
  return [callBack = std::move(callBack)] {
    StopFootsteps();
    if (callBack) callBack();
  };
}

}  // namespace

REGISTER_COMPONENT(Character);

void Character::OnLoad(const Data& values) {
  if (!origin) origin = node;
  if (!skeletonAnimator) skeletonAnimator = node->Get<Skeleton>();
  if (!skeletonAnimator) values.Fail("a Character needs a Skeleton");
}

void Character::OnCreate() { startPosition = node->Position(); }

void Character::Talk(const std::string& text, Seconds talkingDuration) { speectBubble->Talk(text, talkingDuration); }

void Character::StopTalking() { speectBubble->StopTalking(); }

// Without sound it leaves footsteps alone: any that are already playing go on, and no callback
// stops them.
void Character::WalkTo(Place position, Seconds time, bool withSound) {
  Tween& walk = tween::Move(origin, position, time).Linear();
  if (!withSound) return;
  PlayFootsteps();
  walk.OnComplete(StopFootsteps);
}

Seconds Character::SneakTo(Place position, Seconds time) {
  PlayLooping(this, AnimationNames::SCARED_WALK, 2);
  WalkTo(position, time, true);
  return time;
}

void Character::StopWalking() {
  StopFootsteps();
  tween::Kill(origin);
}

void Character::MoveTo(Place to, Callback callBack) {
  tween::MoveX(this, to.position.x, SetOff(to.position)).Linear().OnComplete(StopFootstepsThen(std::move(callBack)));
}

void Character::MoveToXY(Place to, Callback callBack) {
  tween::Move(this, to, SetOff(to.position)).Linear().OnComplete(StopFootstepsThen(std::move(callBack)));
}

void Character::RunTo(Place to, Callback callBack) {
  // With the default speeds the footsteps are given 12 / 10 = 1.2.
  PlayFootsteps(runSpeed_ / moveSpeed_);
  tween::MoveX(this, to.position.x, TimeTo(to.position, runSpeed_))
      .Linear()
      .OnComplete([callBack = std::move(callBack)] {
        if (callBack) callBack();
        StopFootsteps();
      });
}

void Character::RunBack() { RunTo(Vec3(startPosition, 0)); }

Seconds Character::SetOff(Vec3 to) {
  PlayFootsteps();
  if (to.x < node->Position().x) node->localScale.x = -node->localScale.x;
  return TimeTo(to, moveSpeed_);
}

// The straight-line distance over the speed: 20 units at 10 a second take 2 s.
Seconds Character::TimeTo(Vec3 to, float speed) const { return Seconds(Length(to - node->Position()) / speed); }

Seconds Character::Throw(NodeArg object, Place to, float power, int numJumps, Seconds time, bool withMask,
                         Callback callBack) {
  const char* animation = withMask ? "scenario01/Throw_maskedEmpty" : "scenario01/Throw_01";
  return StartThrow(animation, {&*object, to.position, power, numJumps, time, std::move(callBack)});
}

Seconds Character::ThrowTemp(NodeArg object, Place to, float power, int numJumps, Seconds time, bool /*withMask*/,
                             Callback callBack) {
  return StartThrow("scenario01/Throw2", {&*object, to.position, power, numJumps, time, std::move(callBack)});
}

// The object leaves half-way through the animation, so an animation of 1.2 s and a flight of 0.5 s
// give 0.6 + 0.5 = 1.1 s.
Seconds Character::StartThrow(const char* animation, Flight flight) {
  throwDuration = PlayOnce(this, animation) / 2 + flight.time;
  Start(&Character::ThrowCor, std::move(flight));
  return throwDuration;
}

// `flight` is taken by value because the coroutine outlives the call that started it.
Sequence Character::ThrowCor(Flight flight) {
  co_await (AnimationOf(this) / 2);
  // The object may have been destroyed during the wait; then there is no jump, and `onLanding` is
  // not called.
  if (!flight.object) co_return;
  Show(flight.object);
  tween::Jump(flight.object, flight.to, flight.power, flight.numJumps, flight.time).OnComplete(flight.onLanding);
  PlayClip(Clips::Woosh);
}

void Character::ResetSkin() {
  // Set before the lookup, so a skin that she lacks also counts as dressed and
  // `DressBeforeTheLevel` does not try again.
  isDressed_ = true;
  const std::string skin = Prefs::GetString("skin_current");
  if (skeletonAnimator->HasSkin(skin)) Wear(this, skin);
}

void Character::DressBeforeTheLevel() {
  if (!isDressed_) ResetSkin();
}

}  // namespace penny
