/*
 * Keeps the frame clock as a service, so that each run starts from zero. Time moves only in
 * Advance, which derives the real, game and smoothed deltas from one measured duration and adds
 * the first two to their totals.
 */
#include "platform/base/time.h"

#include <algorithm>

#include "platform/base/math.h"
#include "platform/base/services.h"

namespace penny {
namespace {

constexpr float kLongestFrame = 0.1F;
constexpr float kSmoothing = 0.2F;

struct FrameClock {
  double now = 0, realNow = 0;
  float delta = 0, realDelta = 0, smoothDelta = 0;
  float scale = 1;
  bool suspended = false;
  int64_t frame = 0;
  int targetFrameRate = 60;
};

FrameClock& State() { return Service<FrameClock>(); }

}  // namespace

double Time::Now() { return State().now; }
double Time::RealNow() { return State().realNow; }
float Time::Delta() { return State().delta; }
float Time::RealDelta() { return State().realDelta; }
float Time::SmoothDelta() { return State().smoothDelta; }
int64_t Time::Frame() { return State().frame; }
float Time::Scale() { return State().scale; }
void Time::SetScale(float scale) { State().scale = scale; }
void Time::SetSuspended(bool suspended) { State().suspended = suspended; }
int Time::TargetFrameRate() { return State().targetFrameRate; }
void Time::SetTargetFrameRate(int framesPerSecond) { State().targetFrameRate = framesPerSecond; }

void Time::Advance(float realSeconds) {
  FrameClock& clock = State();
  // A stall of 0.5 s counts as 0.1 s and a negative duration as none, so real time here can fall
  // behind the wall clock.
  clock.realDelta = std::clamp(realSeconds, 0.F, kLongestFrame);
  clock.delta = clock.suspended ? 0 : clock.realDelta * clock.scale;
  // The first frame has no average to build on and sets it. Later ones move it a fifth of the way:
  // from 0.02 with a delta of 0.03 to 0.022.
  clock.smoothDelta = clock.frame == 0 ? clock.delta : Lerp(clock.smoothDelta, clock.delta, kSmoothing);
  clock.realNow += clock.realDelta;
  clock.now += clock.delta;
  ++clock.frame;
}

}  // namespace penny
