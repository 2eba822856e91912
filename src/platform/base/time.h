#pragma once

#include <chrono>
#include <cstdint>

namespace penny {

using namespace std::chrono_literals;
using Seconds = std::chrono::duration<float>;

/// Sums of frame times fall a hair short of round numbers; a wait this close to its end is over.
inline constexpr double kTimeTolerance = 1e-4;

/// The frame clock, in seconds. Game time follows the time scale; real time does not.
struct Time {
  static double Now();
  static double RealNow();
  static float Delta();
  static float RealDelta();
  /// `Delta`, averaged over the last few frames.
  static float SmoothDelta();
  static int64_t Frame();

  static float Scale();
  static void SetScale(float scale);
  /// While suspended no game time passes, whatever the scale.
  static void SetSuspended(bool suspended);

  static int TargetFrameRate();
  static void SetTargetFrameRate(int framesPerSecond);

  /// Begins a frame. A stall counts as one slow frame, so that the story does not leap ahead.
  static void Advance(float realSeconds);
};

}  // namespace penny
