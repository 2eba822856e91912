/*
 * Measures a finished clip against its recipe and returns one phrase for each fault, so an empty
 * list means that none was found. A clip under 20 ms is turned away at once, which also guarantees
 * the join test the 5 ms it reads from each end.
 */
#include "check.h"

#include <fmt/core.h>

#include "mastering.h"

namespace penny {
namespace {

constexpr double kHighestPeak = -1;         // dBFS
constexpr double kLoudnessTolerance = 1.5;  // LU
constexpr double kInaudibleStep = 0.004;

/// Whether the waveform bends more sharply where `before` meets `after` than anywhere else near by.
bool ClicksAtJoin(const Sound& before, const Sound& after) {
  constexpr double kNearby = 0.005;
  std::vector<double> wave(before.samples.end() - SampleCount(kNearby), before.samples.end());
  const size_t seam = wave.size();
  wave.insert(wave.end(), after.samples.begin(), after.samples.begin() + seam);

  double atSeam = 0, elsewhere = 0;
  for (size_t i = 1; i + 1 < wave.size(); ++i) {
    // A bend at `i` involves its two neighbours, so just the last sample before the join and the
    // first after it span both sounds.
    double& sharpest = i == seam - 1 || i == seam ? atSeam : elsewhere;
    sharpest = std::max(sharpest, std::abs(wave[i - 1] - 2 * wave[i] + wave[i + 1]));
  }
  return atSeam > 1.2 * elsewhere + kInaudibleStep;
}

}  // namespace

std::vector<std::string> FindFaults(const Recipe& recipe, const Sound& sound) {
  if (sound.Seconds() < 0.02) return {"too short to hear"};

  std::vector<std::string> faults;
  if (const double peak = 20 * std::log10(sound.Peak()); peak > kHighestPeak) {
    faults.push_back(fmt::format("peaks at {:.1f} dBFS, over {} dBFS", peak, kHighestPeak));
  }
  // The value of `loudness` is itself the target in LUFS.
  const int wanted = static_cast<int>(recipe.loudness);
  if (const double loudness = MeasureLoudness(sound); std::abs(loudness - wanted) > kLoudnessTolerance) {
    faults.push_back(fmt::format("has a loudness of {:.1f} LUFS instead of {}", loudness, wanted));
  }
  const bool loops = recipe.playback == Playback::Loop;
  // A loop must run smoothly into its own start, any other clip into silence.
  if (ClicksAtJoin(sound, loops ? sound : Silence(0.02))) {
    faults.emplace_back(loops ? "clicks where it loops" : "ends with a click");
  }
  return faults;
}

}  // namespace penny
