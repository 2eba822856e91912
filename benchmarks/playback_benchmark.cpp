#include <benchmark/benchmark.h>

#include "playtest/playthrough.h"

namespace penny {
namespace {

/// The first choice of each offer, and after a continue the last.
std::optional<std::string> TryInTurn(const Picks& made, const Picks& offered) {
  constexpr size_t kMostPicks = 8;
  if (made.size() >= kMostPicks || offered.front() == kSkip) return std::nullopt;
  return !made.empty() && made.back() == kContinue ? offered.back() : offered.front();
}

/// Every level without drawing, its launch and playtest's inspections included. The budget is 500 times real time.
void PlayEveryLevel(benchmark::State& state) {
  const std::vector<std::string> scenes = PlayableScenes();
  double gameSeconds = 0;
  for ([[maybe_unused]] auto run : state) {
    for (const std::string& scene : scenes)
      gameSeconds += Play({.scene = scene, .improvise = TryInTurn}).trace.back().time;
  }
  state.counters["times_real_time"] = benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
}
BENCHMARK(PlayEveryLevel)->Iterations(3)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace penny
