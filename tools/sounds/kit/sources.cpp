/*
 * Generates the raw material: tones, noise, ringing objects and rows or clouds of grains. A tone
 * takes two passes, as `PitchTrack` writes a frequency for each sample and `Oscillate` then sums
 * harmonics along it. `Ring` adds up decaying sines, and `Pluck` feeds it the modes of a string.
 * Random numbers come from one shared generator, so the order of calls affects the result.
 */
#include "kit/sources.h"

#include <utility>

namespace penny {
namespace {

constexpr double kHighestPartial = 14000;

double HarmonicGain(Wave wave, int harmonic) {
  const bool odd = harmonic % 2 == 1;
  switch (wave) {
    case Wave::Sine:
      return harmonic == 1 ? 1 : 0;
    case Wave::Triangle:
      // The signs alternate, +1, -3, +5, -7, so that the harmonics peak together and form the
      // corners.
      return odd ? (harmonic % 4 == 1 ? 0.8 : -0.8) / (harmonic * harmonic) : 0;
    case Wave::Square:
      return odd ? 1.0 / harmonic : 0;
    case Wave::Saw:
      return 0.55 / harmonic;
  }
  return 0;
}

}  // namespace

Sound PitchTrack(double seconds, const Curve& pitch, const Vibrato& vibrato) {
  // Both drifts draw random numbers even without jitter, so adding a plain tone changes the random
  // choices that follow it.
  Drift slow(11);
  Drift fast(90);
  double phase = 0;
  return Silence(seconds).Map([&](double, double progress) {
    phase += kTau * vibrato.rate.At(progress) / kSampleRate;
    const double wavering = vibrato.jitter * (slow.Next() + 0.6 * fast.Next());
    return pitch.At(progress) * std::exp2((vibrato.semitones.At(progress) * std::sin(phase) + wavering) / 12);
  });
}

Sound Oscillate(Wave wave, const Sound& pitchTrack) {
  double phase = 0;
  return pitchTrack.Map([&](double pitch, double) {
    // At 440 Hz this is 31.8, hence 31 harmonics with the last at 0.8 of its gain. For a sine, 2
    // lets the first through in full.
    const double harmonics = wave == Wave::Sine ? 2 : kHighestPartial / pitch;
    // Each harmonic's sine follows from the two before it.
    const double twiceCosine = 2 * std::cos(phase);
    double previous = 0, sine = std::sin(phase), sum = 0;
    for (int harmonic = 1; harmonic < harmonics; ++harmonic) {
      // The top one fades, lest it click in and out as the pitch glides.
      sum += sine * HarmonicGain(wave, harmonic) * std::min(1.0, harmonics - harmonic);
      previous = std::exchange(sine, twiceCosine * sine - previous);
    }
    phase += kTau * pitch / kSampleRate;
    return sum;
  });
}

Sound Tone(Wave wave, double seconds, const Curve& pitch, const Vibrato& vibrato) {
  return Oscillate(wave, PitchTrack(seconds, pitch, vibrato));
}

Sound Noise(double seconds) {
  return Silence(seconds).Map([](double, double) { return Random(-1, 1); });
}

Sound Hiss(double seconds, const Curve& centre, double q) {
  // Filtered twice: the skirts of one pass let so much treble through that every band sounds like the same hiss.
  return Noise(seconds).BandPass(centre, q).BandPass(centre, std::min(q, 0.5)).Level(1);
}

Sound Ring(double seconds, double pitch, const std::vector<Mode>& modes) {
  Sound ring;
  for (const Mode& mode : modes) {
    // If this skips every mode, the result has no samples at all.
    if (pitch * mode.ratio > kHighestPartial) continue;
    ring.Add(0, Tone(Wave::Sine, seconds * mode.life, pitch * mode.ratio).Struck() * mode.gain);
  }
  return ring.Level(1);
}

Sound Pluck(double seconds, double pitch, double brightness) {
  constexpr double kPluckPoint = 0.19;
  std::vector<Mode> modes;
  for (double harmonic = 1; harmonic <= 12; ++harmonic) {
    // Harmonics with a node near the plucking point are weak: the fifth gets a sine of 0.16, the
    // first 0.56.
    const double gain = std::sin(kTau / 2 * harmonic * kPluckPoint) / std::pow(harmonic, 2.2 - brightness);
    modes.push_back({harmonic, gain, std::pow(harmonic, -0.6)});
  }
  return Ring(seconds, pitch, modes);
}

Sound Scatter(double seconds, const Curve& rate, const std::function<Sound()>& grain) {
  constexpr double kTick = 0.0002;
  Sound cloud = Silence(seconds);
  for (double time = 0; time < seconds; time += kTick) {
    // A rate of 50 gives each tick a chance of 0.01, which averages 50 grains a second.
    if (Random(0, 1) >= rate.At(time / seconds) * kTick) continue;
    const double strength = std::pow(Random(0.4, 1), 2);
    // A late grain can ring on past `seconds` and lengthen the cloud.
    cloud.Add(time, grain() * strength);
  }
  return cloud.Level(1);
}

Sound Train(double seconds, const Curve& rate, const std::function<Sound()>& grain) {
  Sound row;
  // The margin stops a rounding error from adding a grain at the very end: 1 second at a rate of 4
  // gives grains at 0, 0.25, 0.5 and 0.75.
  for (double time = 0; time < seconds - 1e-6; time += 1 / rate.At(time / seconds)) row.Add(time, grain());
  return row.Level(1);
}

}  // namespace penny
