/*
 * Evaluates animations and builds them out of others. Apply first writes the sampled value of each
 * track into the pose and then adds the sways, so a sway rides on its channel's track. Inherit
 * fits a number of laps of another animation into this one's length, which must therefore be set
 * beforehand.
 */
#include "platform/skeleton/animation.h"

#include <algorithm>
#include <cmath>

namespace penny {
namespace {

/// Keeps the end of a lap and the start of the next apart in time.
constexpr float kSeam = 1e-4F;

Vec2 PointOf(const Track::Key& key) { return {key.time, key.value}; }

}  // namespace

float Track::Sample(float time) const {
  const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
  // Before the first key its value holds, as the last one's does after the end. The track needs at
  // least one key.
  if (next == keys.begin()) return next->value;
  const Key& from = *(next - 1);
  if (next == keys.end() || stepped) return from.value;
  if (next->ease) {
    return Lerp(from.value, next->value, Evaluate(*next->ease, (time - from.time) / (next->time - from.time)));
  }
  const auto index = static_cast<size_t>(next - keys.begin());
  return Hermite(PointOf(from), SlopeAt(index - 1), PointOf(*next), SlopeAt(index), time);
}

float Track::SlopeAt(size_t index) const {
  if (index > 0 && index + 1 < keys.size()) {
    return SmoothSlope(PointOf(keys[index - 1]), PointOf(keys[index]), PointOf(keys[index + 1]));
  }
  // A track that ends where it began is a cycle, and runs through the seam without slowing.
  if (keys.size() < 3 || keys.front().value != keys.back().value) return 0;
  // Shifts the last key but one back by a lap to stand before the first: with keys at 0, 1 and 2,
  // the one at 1 moves to -1. Both ends of the track get this same slope.
  const Vec2 period(keys.back().time - keys.front().time, 0);
  return SmoothSlope(PointOf(keys[keys.size() - 2]) - period, PointOf(keys.front()), PointOf(keys[1]));
}

void Animation::Apply(float time, Pose& pose) const {
  for (const auto& [channel, track] : tracks) pose[channel] = track.Sample(time);
  for (const Sway& sway : sways) {
    if (time < sway.from || time > sway.to || sway.to <= sway.from) continue;
    // The phase counts in whole turns. With 2 cycles from 1 s to 3 s, time 2 is half of the
    // stretch and gives 1 turn plus the phase.
    const float turns = (time - sway.from) / (sway.to - sway.from) * sway.cycles + sway.phase;
    pose[sway.channel] += sway.amplitude * std::sin(2 * kPi * turns);
  }
}

void Animation::Inherit(const Animation& other, int repeat) {
  // A length of 2 with 2 repeats makes laps of 1. A source 0.5 long is then stretched by 2, and
  // its key at 0.25 lands at 0.5 and 1.5.
  const float lap = length / static_cast<float>(repeat);
  const float stretch = other.length > 0 ? lap / other.length : 0;
  for (const auto& [channel, source] : other.tracks) {
    Track& track = tracks[channel] = {{}, source.stepped};
    for (int i = 0; i < repeat; ++i) {
      for (Track::Key key : source.keys) {
        key.time = key.time * stretch + lap * static_cast<float>(i);
        if (!track.keys.empty() && key.time < track.keys.back().time + kSeam) {
          if (key.value == track.keys.back().value) continue;  // a cycle: one key serves both laps
          key.time = track.keys.back().time + kSeam;
        }
        track.keys.push_back(key);
      }
    }
  }
  for (int i = 0; i < repeat; ++i) {
    for (Sway sway : other.sways) {
      // Apply counts both ends of a sway as inside, so without the gap two laps would add up at
      // the seam.
      sway.from = sway.from * stretch + lap * static_cast<float>(i) + (i > 0 ? kSeam : 0);
      sway.to = sway.to * stretch + lap * static_cast<float>(i);
      sways.push_back(sway);
    }
    for (const SoundCue& cue : other.sounds)
      sounds.push_back({cue.time * stretch + lap * static_cast<float>(i), cue.clip});
  }
}

}  // namespace penny
