/*
 * Turns the short directions of level scripts into calls on nodes, tweens, skeletons, speech
 * bubbles and the audio manager. Placing and moving find their target through Body, acting through
 * SkeletonOf and dialogue through BubbleOf, and each of these replaces a Character with the part
 * that she refers to. Timed directions start their work and return its length at once; the waiting
 * is left to the script.
 */
#include "core/level/staging.h"

#include "core/audio/audio_manager.h"
#include "core/level/character.h"
#include "core/text/strings.h"
#include "platform/tween/tween.h"

namespace penny {
namespace {

// Throws with the node's path when there is no such part, so callers can use the reference without
// a check.
template <class T>
T& Within(NodeArg object, const char* what) {
  T* found = object->FindInChildren<T>();
  if (found == nullptr) throw std::logic_error("'" + object->Path() + "' has no " + what);
  return *found;
}

SpeechBubble& BubbleOf(NodeArg speaker) {
  const auto* heroine = speaker->Get<Character>();
  return heroine != nullptr ? *heroine->speectBubble : Within<SpeechBubble>(speaker, "speech bubble");
}

/// Where an object is placed and moved: the heroine by her origin.
Node& Body(NodeArg object) {
  const auto* heroine = object->Get<Character>();
  return heroine != nullptr ? *heroine->origin : *object;
}

// The length is read after the animation has been set, because AnimationOf reports the current
// one. It is not divided by `timeScale`: a 2 s animation played at 2 still returns 2 s.
Seconds Play(NodeArg actor, std::string_view animation, bool loop, float timeScale) {
  SkeletonExtensions::SetAnimationState(SkeletonOf(actor), animation, loop, false, timeScale);
  return AnimationOf(actor);
}

}  // namespace

Vec3 PositionOf(NodeArg object) { return Body(object).Position(); }
void PlaceAt(NodeArg object, Place place) { Body(object).SetPosition(place.position); }

void GoOffAt(NodeArg effect, Place place) {
  // Hidden first, so that Show really activates the effect anew even if it was still up, and moved
  // while hidden, so that it goes off at the new place.
  Hide(effect);
  PlaceAt(effect, place);
  Show(effect);
}
// Moves by the difference: from x = 3 to x = 5 is a shift of (2, 0), which leaves y and z alone.
void PlaceAtX(NodeArg object, float x) { Shift(object, {x - PositionOf(object).x, 0}); }
void Shift(NodeArg object, Vec2 offset) { PlaceAt(object, PositionOf(object) + Vec3(offset, 0)); }
void SetScale(NodeArg object, float scale) { Body(object).localScale = Vec3(scale); }
void SetRotation(NodeArg object, Vec3 degrees) { Body(object).SetRotation(degrees); }
void TurnAround(NodeArg object) { SetRotation(object, {0, 180, 0}); }
void TurnBack(NodeArg object) { SetRotation(object, {0, 0, 0}); }
void SetOrder(NodeArg object, int sortingOrder) { object->sortingOrder = sortingOrder; }
// The parent goes through Body too, so what is attached to a Character hangs from her origin.
void Attach(NodeArg object, NodeArg parent) { Body(object).SetParent(&Body(parent)); }
void Detach(NodeArg object) { Body(object).SetParent(nullptr); }

Seconds Glide(NodeArg object, Place to, Seconds time) {
  tween::Move(Body(object), to, time).Linear();
  return time;
}

Seconds PopTo(NodeArg object, float scale, Seconds time) {
  tween::Scale(Body(object), scale, time).Eased(Ease::OutBack);
  return time;
}

Seconds PopAway(NodeArg object) {
  // One constant for the tween and the returned wait, so the two cannot drift apart.
  constexpr Seconds kTime = 0.3s;
  tween::Scale(Body(object), 0, kTime).Eased(Ease::InBack);
  return kTime;
}

void Spin(NodeArg wheel, float degrees, Seconds every) {
  // Without this, a second Spin would run on top of the first.
  tween::Kill(wheel);
  // Each round starts from the angle that the last one reached, so the wheel never jumps back: 90
  // degrees every 0.5 s is a steady 180 a second.
  tween::RotateLocal(wheel, {0, 0, degrees}, every).Relative().Linear().Forever(Loop::Incremental);
}

Camera& MainCamera() { return Camera::Main(); }

Skeleton& SkeletonOf(NodeArg actor) {
  const auto* heroine = actor->Get<Character>();
  return heroine != nullptr ? *heroine->skeletonAnimator : Within<Skeleton>(actor, "skeleton");
}

Seconds PlayLooping(NodeArg actor, std::string_view animation, float timeScale) {
  return Play(actor, animation, true, timeScale);
}
Seconds PlayOnce(NodeArg actor, std::string_view animation, float timeScale) {
  return Play(actor, animation, false, timeScale);
}
Seconds AnimationOf(NodeArg actor) { return SkeletonExtensions::WaitForAnimationComplation(SkeletonOf(actor)); }

void Wear(NodeArg actor, std::string_view skin) {
  // The pose is reset only when SetSkin accepts the skin; otherwise the actor keeps the pose it is
  // in.
  if (SkeletonOf(actor).SetSkin(skin)) SkeletonOf(actor).SetToSetupPose();
}

void SetPartOrder(NodeArg actor, std::initializer_list<std::string_view> bones, Order order) {
  for (const std::string_view bone : bones) SkeletonOf(actor).SetPartOrder(bone, order.value);
}

void RejoinParts(NodeArg actor, std::initializer_list<std::string_view> bones) {
  // An empty order lifts the one that SetPartOrder gave, so name the same bones here.
  for (const std::string_view bone : bones) SkeletonOf(actor).SetPartOrder(bone, std::nullopt);
}

Seconds Say(NodeArg speaker, const std::string& key, Seconds hold) {
  return SayLiterally(speaker, Strings::Get(key), hold);
}

// The returned time is the one that the bubble's timer gets, so awaiting it spans the line.
Seconds SayLiterally(NodeArg speaker, const std::string& text, Seconds hold) {
  BubbleOf(speaker).Talk(text, hold);
  return hold;
}

void Hush(NodeArg speaker) { BubbleOf(speaker).StopTalking(); }

void PlayClip(Clips clip) { AudioManager::instance->PlayClip(clip); }
void StopClips() { AudioManager::instance->Stop(); }
void PlayLoop(Clips clip) { AudioManager::instance->PlayLoop(clip); }
void StopLoop() { AudioManager::instance->StopLoop(); }
void PlayFootsteps(float speed) { AudioManager::instance->PlayFootSteps(true, speed); }
void StopFootsteps() { AudioManager::instance->PlayFootSteps(false, 1); }
void PlayScreams() { AudioManager::instance->PlayScrems(); }
void StopScreams() { AudioManager::instance->StopScreams(); }

}  // namespace penny
