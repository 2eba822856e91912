#include <benchmark/benchmark.h>

#include <chrono>

#include "playtest/playthrough.h"

namespace penny {
namespace {

/// The first choice of each offer, and after a continue the last.
std::optional<std::string> TryInTurn(const Picks& made, const Picks& offered) {
  constexpr size_t kMostPicks = 8;
  if (made.size() >= kMostPicks || offered.front() == kSkip) return std::nullopt;
  return !made.empty() && made.back() == kContinue ? offered.back() : offered.front();
}

/// Every level without drawing, playtest's inspections included, each on a game of its own. The budget is 500 times
/// real time for the play; `with_launches` counts the start of each game too.
void PlayEveryLevel(benchmark::State& state) {
  const std::vector<std::string> scenes = PlayableScenes();
  double gameSeconds = 0, launchSeconds = 0;
  const auto start = std::chrono::steady_clock::now();
  for ([[maybe_unused]] auto run : state) {
    for (const std::string& scene : scenes) {
      const PlayResult result = Play({.scene = scene, .improvise = TryInTurn});
      gameSeconds += result.trace.back().time;
      launchSeconds += result.launchSeconds;
    }
  }
  const double realSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  state.counters["times_real_time"] = gameSeconds / (realSeconds - launchSeconds);
  state.counters["with_launches"] = gameSeconds / realSeconds;
}
BENCHMARK(PlayEveryLevel)->Iterations(3)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace penny
