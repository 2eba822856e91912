#pragma once

#include <array>
#include <cstring>
#include <memory>
#include <vector>

#include "platform/base/handle.h"
#include "platform/sequence/sequence.h"

namespace penny {

/// Names a routine by its member pointer, so that all its runs can be stopped together.
class RoutineId {
 public:
  RoutineId() = default;
  template <class Owner, class... Params>
  explicit RoutineId(Sequence (Owner::*routine)(Params...)) {
    static_assert(sizeof(routine) <= sizeof(bytes_));
    std::memcpy(bytes_.data(), &routine, sizeof(routine));
  }
  bool operator==(const RoutineId&) const = default;

 private:
  std::array<char, 2 * sizeof(void*)> bytes_{};
};

/// Steps the running sequences. Waits that run out in one frame resume in the order in which they began.
class Scheduler {
 public:
  /// Runs the first step at once.
  void Start(const Trackable& owner, RoutineId routine, Sequence sequence);
  /// A sequence stopped from inside itself still finishes the step it is in.
  void Stop(const Trackable& owner, RoutineId routine);
  void StopAll(const Trackable& owner);

  void ResumeDue();
  void ResumeEndOfFrame();

  size_t RunCount() const { return runs_.size(); }

 private:
  struct Run {
    Handle<const Trackable> owner;  // emptied to stop the run
    RoutineId routine;
    Sequence sequence;
    Sequence::Cursor cursor;
    uint64_t waitNumber = 0;
    int64_t waitFrame = 0;
    double wakeTime = 0;
  };

  void Step(Run& run);
  void ResumeWhere(bool (*isOver)(const Run&));
  static bool IsDue(const Run& run);

  std::vector<std::unique_ptr<Run>> runs_;
  uint64_t waitCount_ = 0;
};

}  // namespace penny
