/*
 * Turns elapsed time into eased progress and writes it through a closure that holds the start and
 * end values. `Tweener::Update` calls `Advance`, which works out the cycle and fraction for
 * `Write`. An emptied `target_` marks a tween as over, and `Update` erases such entries after its
 * loop, so callbacks may kill or add tweens while it runs.
 */
#include "platform/tween/tweener.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace penny {

Tween::Tween(Node& target, Seconds duration, Starter starter)
    : target_(&target), duration_(std::max(0.F, duration.count())), starter_(std::move(starter)) {
  Eased(Ease::OutQuad);
}

Tween& Tween::Eased(Ease ease) {
  ease_ = [ease](float t) { return Evaluate(ease, t); };
  return *this;
}

Tween& Tween::Eased(Curve curve) {
  ease_ = [curve = std::move(curve)](float t) { return curve.Evaluate(t); };
  return *this;
}

Tween& Tween::Delay(Seconds delay) {
  elapsed_ = -delay.count();
  return *this;
}

Tween& Tween::Loops(int count, Loop loop) {
  loops_ = count;
  loop_ = loop;
  return *this;
}

Tween& Tween::Relative() {
  relative_ = true;
  return *this;
}

Tween& Tween::Beyond360() {
  beyond360_ = true;
  return *this;
}

Tween& Tween::InRealTime() {
  realTime_ = true;
  return *this;
}

Tween& Tween::OnUpdate(Callback callback) {
  onUpdate_ = std::move(callback);
  return *this;
}

Tween& Tween::OnComplete(Callback callback) {
  onComplete_ = std::move(callback);
  return *this;
}

void Tween::Advance() {
  elapsed_ += realTime_ ? Time::RealDelta() : Time::Delta();
  if (elapsed_ < 0) return;
  // A zero duration ends here, even when endless, and so never reaches the division below. Three
  // loops of 2 s end at 6 s, less the tolerance.
  if (duration_ == 0 || (loops_ != kForever && elapsed_ + kTimeTolerance >= duration_ * loops_)) return Complete();
  const double cycles = elapsed_ / duration_;
  // 2.5 s into loops of 1 s is cycle 2, fraction 0.5.
  Write(static_cast<int>(cycles), static_cast<float>(cycles - std::floor(cycles)));
}

void Tween::Complete() {
  completing_ = true;
  // The last cycle counts from 0. Two yoyo loops end in cycle 1, which runs backwards and so lands
  // on the start value.
  Write(std::max(loops_, 1) - 1, 1);
  // Emptied before the callback runs. If the update callback has just killed the tween, the handle
  // is already empty and completion is not reported.
  if (std::exchange(target_, {}) && onComplete_) onComplete_();
}

void Tween::Write(int cycle, float fraction) {
  // Created at the first write, after any delay, so the start value is the one current then.
  if (!writer_) writer_ = starter_(*this);
  const bool backwards = loop_ == Loop::Yoyo && cycle % 2 == 1;
  const float laps = loop_ == Loop::Incremental ? static_cast<float>(cycle) : 0;
  // An incremental tween in cycle 2 at eased 0.5 writes 2.5, carrying on from where the last lap
  // ended.
  writer_(laps + ease_(backwards ? 1 - fraction : fraction));
  if (onUpdate_) onUpdate_();
}

Tween& Tweener::Add(Node& target, Seconds duration, Tween::Starter starter) {
  // Held by pointer, so the returned reference survives growth of the vector.
  return *tweens_.emplace_back(std::make_unique<Tween>(target, duration, std::move(starter)));
}

void Tweener::Update() {
  // By index: callbacks add tweens, which start next frame.
  for (size_t i = 0, count = tweens_.size(); i < count; ++i) {
    if (tweens_[i]->target_) tweens_[i]->Advance();
  }
  std::erase_if(tweens_, [](const auto& tween) { return !tween->target_; });
}

void Tweener::Kill(const Node& target, bool complete) {
  for (size_t i = 0, count = tweens_.size(); i < count; ++i) {
    Tween& tween = *tweens_[i];
    // Skipping a tween that is already completing keeps its own callbacks from completing it again
    // without end.
    if (tween.target_.Get() != &target || (complete && tween.completing_)) continue;
    if (complete && tween.loops_ != kForever) tween.Complete();
    tween.target_ = {};
  }
}

bool Tweener::IsTweening(const Node& target) const {
  return std::ranges::any_of(tweens_, [&](const auto& tween) { return tween->target_.Get() == &target; });
}

}  // namespace penny
