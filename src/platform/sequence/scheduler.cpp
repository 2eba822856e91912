/*
 * Runs sequences from one wait to the next. Start takes a sequence to its first wait at once;
 * ResumeDue and ResumeEndOfFrame step the runs whose wait is over. An empty owner marks a run that
 * has ended, was stopped or outlived its owner. ResumeWhere alone erases such runs, after its
 * loop, so a step may stop any run, even its own.
 */
#include "platform/sequence/scheduler.h"

#include <algorithm>

namespace penny {

void Scheduler::Start(const Trackable& owner, RoutineId routine, Sequence sequence) {
  // Held by pointer, so that `run` stays valid when its first step starts more runs and `runs_`
  // grows.
  Run& run = *runs_.emplace_back(std::make_unique<Run>(Run{&owner, routine, std::move(sequence)}));
  run.sequence.Begin(run.cursor);
  Step(run);
}

void Scheduler::Stop(const Trackable& owner, RoutineId routine) {
  for (const auto& run : runs_) {
    if (run->owner.Get() == &owner && run->routine == routine) run->owner = {};
  }
}

void Scheduler::StopAll(const Trackable& owner) {
  for (const auto& run : runs_) {
    if (run->owner.Get() == &owner) run->owner = {};
  }
}

void Scheduler::ResumeDue() { ResumeWhere(IsDue); }

void Scheduler::ResumeEndOfFrame() {
  ResumeWhere([](const Run& run) { return std::holds_alternative<EndOfFrame>(run.cursor.wait); });
}

void Scheduler::Step(Run& run) {
  if (!Sequence::Step(run.cursor)) {
    run.owner = {};
    return;
  }
  run.waitNumber = ++waitCount_;
  run.waitFrame = Time::Frame();
  if (const auto* wait = std::get_if<Seconds>(&run.cursor.wait)) run.wakeTime = Time::Now() + wait->count();
  if (const auto* wait = std::get_if<RealTime>(&run.cursor.wait))
    run.wakeTime = Time::RealNow() + wait->duration.count();
}

void Scheduler::ResumeWhere(bool (*isOver)(const Run&)) {
  // Runs resume in the order in which their waits began.
  std::ranges::sort(runs_, {}, [](const auto& run) { return run->waitNumber; });
  // By index: a step may start more runs, which wait for a later pass.
  for (size_t i = 0, count = runs_.size(); i < count; ++i) {
    if (runs_[i]->owner && isOver(*runs_[i])) Step(*runs_[i]);
  }
  std::erase_if(runs_, [](const auto& run) { return !run->owner; });
}

bool Scheduler::IsDue(const Run& run) {
  const Wait& wait = run.cursor.wait;
  // A wait begun in this frame is never over yet, so even zero seconds or a condition that already
  // holds lasts into a later frame.
  if (run.waitFrame == Time::Frame()) return false;
  if (std::holds_alternative<Seconds>(wait)) return Time::Now() + kTimeTolerance >= run.wakeTime;
  if (std::holds_alternative<RealTime>(wait)) return Time::RealNow() + kTimeTolerance >= run.wakeTime;
  if (const auto* until = std::get_if<Until>(&wait)) return until->condition();
  return std::holds_alternative<NextFrame>(wait);
}

}  // namespace penny
