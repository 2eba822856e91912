#include "mastering.h"

#include "kit/random.h"

namespace penny {
namespace {

constexpr double kCeiling = 0.72;
constexpr double kInaudible = 0.001;
constexpr double kLowestFrequency = 35;

/// Ducks smoothly around each peak that is over the ceiling.
Sound Limited(Sound sound) {
  constexpr double kAttack = 1.0 / (0.002 * kSampleRate);
  constexpr double kRelease = 1.0 / (0.02 * kSampleRate);
  std::vector<double> gains(sound.samples.size());
  double gain = 1;
  for (size_t i = 0; i < gains.size(); ++i) {
    gain = std::min(std::lerp(gain, 1.0, kRelease), kCeiling / std::max(std::abs(sound.samples[i]), kCeiling));
    gains[i] = gain;
  }
  for (size_t i = gains.size(); i-- > 0;) {
    gain = std::min(std::lerp(gain, 1.0, kAttack), gains[i]);
    sound.samples[i] *= gain;
  }
  return sound;
}

Sound Levelled(Sound sound, Loudness loudness) {
  sound = sound.HighPass(kLowestFrequency);
  // Limiting takes back some of the gain, so a spiky sound needs a few rounds.
  for (int round = 0; round < 4; ++round) {
    sound = Limited(sound * std::pow(10, (static_cast<int>(loudness) - MeasureLoudness(sound)) / 20));
  }
  return sound;
}

Sound Trimmed(Sound sound) {
  while (!sound.samples.empty() && std::abs(sound.samples.back()) < kInaudible) sound.samples.pop_back();
  return sound.Fade(0.0005, 0.01);
}

}  // namespace

double MeasureLoudness(const Sound& sound) {
  // Close to the K weighting of broadcast meters: no rumble, and 4 dB more of the treble.
  const Sound bass = sound.HighPass(38, 0.5);
  const std::vector<double> weighted = (bass * 1.585 + bass.LowPass(2300, 0.4) * -0.585).samples;
  const size_t window = SampleCount(0.2);
  double energy = 0, highest = 1e-12;
  for (size_t i = 0; i < weighted.size(); ++i) {
    energy += weighted[i] * weighted[i];
    if (i >= window) energy -= weighted[i - window] * weighted[i - window];
    highest = std::max(highest, energy);
  }
  return 10 * std::log10(highest / window) - 0.691;
}

Sound Master(const Recipe& recipe) {
  Reseed(recipe.name);
  const Sound sound = recipe.make();
  if (recipe.playback == Playback::Once) return Trimmed(Levelled(sound, recipe.loudness));

  // The middle one of three turns has met the filter and the limiter in the same state at both its ends.
  const double turn = sound.Seconds();
  return Levelled(sound.Repeated(3, turn), recipe.loudness).Slice(turn, turn);
}

}  // namespace penny
