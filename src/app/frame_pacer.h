#pragma once

#include <algorithm>
#include <chrono>
#include <thread>
#include <utility>

#include "platform/base/time.h"

namespace penny {

/// Keeps frames to a rate by sleeping.
class FramePacer {
 public:
  /// The seconds since the last frame began.
  float BeginFrame() {
    const auto before = std::exchange(began_, Steady::now());
    return Seconds(began_ - before).count();
  }

  void SleepOutFrame(int framesPerSecond) {
    // Counted from the last deadline, so that oversleeping does not add up; but lost time is never raced after.
    deadline_ = std::max(deadline_ + Steady::duration(1s) / std::max(framesPerSecond, 1), Steady::now());
    std::this_thread::sleep_until(deadline_);
  }

 private:
  using Steady = std::chrono::steady_clock;

  Steady::time_point began_ = Steady::now();
  Steady::time_point deadline_ = began_;
};

}  // namespace penny
