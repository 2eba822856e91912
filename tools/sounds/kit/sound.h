#pragma once

#include <cmath>
#include <numbers>
#include <vector>

#include "kit/curve.h"

namespace penny {

inline constexpr int kSampleRate = 44100;
inline constexpr double kTau = 2 * std::numbers::pi;

inline size_t SampleCount(double seconds) { return std::lround(seconds * kSampleRate); }

/// Mono audio, as a value. Times are in seconds, frequencies in hertz, and a curve spans the whole sound.
struct Sound {
  std::vector<double> samples;

  double Seconds() const { return static_cast<double>(samples.size()) / kSampleRate; }
  double Peak() const;

  // Arranging.
  /// Mixes `other` in from `start` on, growing as needed.
  void Add(double start, const Sound& other);
  Sound operator+(const Sound& other) const;
  Sound After(double delay) const;
  Sound Slice(double start, double seconds) const;
  Sound Repeated(int times, double period) const;

  // Volume.
  Sound operator*(double gain) const;
  /// Scales to the given peak: the way to balance layers whose level filters have changed.
  Sound Level(double peak) const;
  Sound Shape(const Curve& gain) const;
  Sound Fade(double in, double out) const;
  /// A percussive envelope, which is 60 dB down by the end of the sound.
  Sound Struck(double attack = 0.001) const;
  Sound Tremolo(const Curve& rate, double depth) const;
  /// An irregular tremolo: gusts when slow, grit when fast. A `depth` of 1 swings 12 dB each way.
  Sound Flutter(double rate, double depth) const;

  // Colour.
  Sound LowPass(const Curve& cutoff, double q = 0.707) const;
  Sound HighPass(const Curve& cutoff, double q = 0.707) const;
  Sound BandPass(const Curve& centre, double q) const;
  Sound Overdrive(double amount) const;
  /// Adds a room that rings on for `seconds`.
  Sound Reverb(double seconds, double wet) const;

  // Loops.
  /// Wraps whatever rings on past `seconds` round to the start. For loops of separate events.
  Sound Folded(double seconds) const;
  /// Blends the last `overlap` seconds into the start. For loops of steady noise.
  Sound Crossfaded(double overlap) const;

  /// Passes each sample through `function(sample, progress)`, in order.
  template <typename Function>
  Sound Map(Function function) const {
    Sound result = *this;
    for (size_t i = 0; i < samples.size(); ++i) {
      result.samples[i] = function(samples[i], static_cast<double>(i) / samples.size());
    }
    return result;
  }
};

inline Sound Silence(double seconds) { return {std::vector<double>(SampleCount(seconds))}; }

}  // namespace penny
