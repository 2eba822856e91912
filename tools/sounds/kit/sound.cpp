/*
 * Arranges sounds, shapes their volume and closes them into loops. Envelopes run through `Map`,
 * which visits the samples in order, while layers go through `Add`, which sums them without
 * limiting the peak. Apart from `Add`, these methods leave their own sound alone and return a new
 * one, so they can be chained.
 */
#include "kit/sound.h"

#include "kit/random.h"

namespace penny {

double Sound::Peak() const {
  double peak = 0;
  for (double sample : samples) peak = std::max(peak, std::abs(sample));
  return peak;
}

void Sound::Add(double start, const Sound& other) {
  const size_t offset = SampleCount(start);
  samples.resize(std::max(samples.size(), offset + other.samples.size()));
  for (size_t i = 0; i < other.samples.size(); ++i) samples[offset + i] += other.samples[i];
}

Sound Sound::operator+(const Sound& other) const {
  Sound mix = *this;
  mix.Add(0, other);
  return mix;
}

Sound Sound::After(double delay) const {
  Sound delayed;
  delayed.Add(delay, *this);
  return delayed;
}

Sound Sound::Slice(double start, double seconds) const {
  // Full length from the outset, so a slice past the end is padded with silence; `Reverb` gets
  // room for its tail this way.
  Sound slice = Silence(seconds);
  const size_t offset = SampleCount(start);
  for (size_t i = 0; i < slice.samples.size() && offset + i < samples.size(); ++i) {
    slice.samples[i] = samples[offset + i];
  }
  return slice;
}

Sound Sound::Repeated(int times, double period) const {
  Sound row;
  for (int i = 0; i < times; ++i) row.Add(i * period, *this);
  return row;
}

Sound Sound::operator*(double gain) const { return Shape(gain); }

// The floor avoids a division by zero, and silence stays silent.
Sound Sound::Level(double peak) const { return *this * (peak / std::max(Peak(), 1e-12)); }

Sound Sound::Shape(const Curve& gain) const {
  return Map([&](double sample, double progress) { return sample * gain.At(progress); });
}

Sound Sound::Fade(double in, double out) const {
  // A length of 0 never reaches the division. Halfway the gain is 0.71, so two crossing fades keep
  // the power of steady noise even.
  const auto ramp = [](double time, double length) { return time < length ? std::sin(kTau / 4 * time / length) : 1; };
  return Map([&](double sample, double progress) {
    return sample * ramp(progress * Seconds(), in) * ramp((1 - progress) * Seconds(), out);
  });
}

Sound Sound::Struck(double attack) const {
  return Map([](double sample, double progress) { return sample * std::pow(0.001, progress); })
      .Fade(attack, Seconds() / 10);
}

Sound Sound::Tremolo(const Curve& rate, double depth) const {
  double phase = 0;
  return Map([&](double sample, double progress) {
    // Adding up the phase keeps the wave unbroken while the rate changes.
    phase += kTau * rate.At(progress) / kSampleRate;
    return sample * (1 - depth * (1 - std::cos(phase)) / 2);
  });
}

Sound Sound::Flutter(double rate, double depth) const {
  Drift drift(rate);
  return Map([&](double sample, double) { return sample * std::pow(4, depth * drift.Next()); });
}

Sound Sound::Folded(double seconds) const {
  Sound loop = Silence(seconds);
  // In a loop of 100 samples, sample 250 lands on 50. The loop needs at least one sample.
  for (size_t i = 0; i < samples.size(); ++i) loop.samples[i % loop.samples.size()] += samples[i];
  return loop;
}

// Shortened by the overlap, so the fade-out falls on the fade-in: 4 seconds with an overlap of 1
// make a loop of 3.
Sound Sound::Crossfaded(double overlap) const { return Fade(overlap, overlap).Folded(Seconds() - overlap); }

}  // namespace penny
