#include <benchmark/benchmark.h>
#include <unistd.h>

#include <fstream>

#include "harness/harness.h"
#include "platform/content/content.h"
#include "platform/desktop/capture.h"
#include "support/fake_display.h"

namespace penny {
namespace {

constexpr const char* kLobby = "Lobby";
constexpr const char* kFirstLevel = "Sublevel2";

void Launch(Harness& game, Presenter& presenter, const std::string& scene) {
  Services::Current()->Provide<ScenePreparer>(presenter);
  game.LaunchInto(scene);
}

void Enter(Harness& game, Presenter& presenter, const std::string& scene) {
  Service<Scenes>().Load(scene);
  game.Step();
  presenter.Draw();
}

double ResidentMegabytes() {
  double pages = 0, residentPages = 0;
  std::ifstream("/proc/self/statm") >> pages >> residentPages;
  return residentPages * getpagesize() / (1 << 20);
}

/// From another scene to the first frame of this one at 1080x1920, with its files unread. The budget is 150 ms.
void ColdLoad(benchmark::State& state, const std::string& scene) {
  Capture capture({1080, 1920});
  Harness game;
  Launch(game, capture.Preparer(), scene == kLobby ? kFirstLevel : kLobby);
  capture.Frame();  // as in play, the scene before has been on screen, and the driver has compiled its shaders
  for ([[maybe_unused]] auto run : state) Enter(game, capture.Preparer(), scene);
}

/// All of a frame but the graphics driver's share, over the scene's first ten seconds. The budget is 0.5 ms, 20 draw
/// calls and no late art.
void UpdateAndDraw(benchmark::State& state, const std::string& scene) {
  FakeDisplay display;
  Presenter presenter(display);
  Harness game;
  Launch(game, presenter, scene);
  presenter.Draw();
  const size_t lateUnderCover = presenter.Stats().lateArt.size();
  int drawCalls = 0;
  for ([[maybe_unused]] auto frame : state) {
    game.Step();
    presenter.Draw();
    drawCalls = std::max(drawCalls, presenter.Stats().drawCalls);
  }
  state.counters["draw_calls"] = drawCalls;
  state.counters["late_art"] = static_cast<double>(presenter.Stats().lateArt.size() - lateUnderCover);
  state.counters["resized_art"] = presenter.Stats().resized;
}

/// To and fro between the lobby and a level. Memory must not grow.
void TwoHundredLoads(benchmark::State& state) {
  Capture capture;
  Harness game;
  Launch(game, capture.Preparer(), kLobby);
  const auto roundTrip = [&] {
    for (const char* scene : {kFirstLevel, kLobby}) Enter(game, capture.Preparer(), scene);
    capture.Frame();
  };
  for (int warmUp = 0; warmUp < 5; ++warmUp) roundTrip();
  const double before = ResidentMegabytes();
  for ([[maybe_unused]] auto run : state) roundTrip();
  state.counters["growth_MB"] = ResidentMegabytes() - before;
}

bool RegisterAll() {
  std::vector<std::string> scenes = Content({PENNY_CONTENT_DIR}).List("scenes", ".yaml");
  std::erase_if(scenes, [](const std::string& name) {
    return name == "index" || name == "Splash" || name.find('/') != std::string::npos;
  });
  // The loads come first, while the files are still unread.
  for (const std::string& scene : scenes) {
    benchmark::RegisterBenchmark(("ColdLoad/" + scene).c_str(), ColdLoad, scene)
        ->Iterations(1)
        ->UseRealTime()
        ->MeasureProcessCPUTime()
        ->Unit(benchmark::kMillisecond);
  }
  for (const std::string& scene : scenes) {
    benchmark::RegisterBenchmark(("UpdateAndDraw/" + scene).c_str(), UpdateAndDraw, scene)
        ->Iterations(600)
        ->Unit(benchmark::kMillisecond);
  }
  benchmark::RegisterBenchmark("TwoHundredLoads", TwoHundredLoads)->Iterations(100)->Unit(benchmark::kMillisecond);
  return true;
}

[[maybe_unused]] const bool kIsRegistered = RegisterAll();

}  // namespace
}  // namespace penny
