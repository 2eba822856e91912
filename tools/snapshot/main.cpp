/*
 * Turns command-line arguments into a PNG of one scene. `main` fills the options through CLI11,
 * then `TakeSnapshot` starts the engine, loads the scene, steps it at a fixed rate and saves the
 * frame. Afterwards it prints how long the first step took, with the presenter's statistics.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <chrono>

#include "platform/desktop/capture.h"
#include "platform/engine.h"
#include "platform/offline/offline_sdks.h"

namespace penny {
namespace {

constexpr float kFrameSeconds = 1.F / 60;

struct Options {
  std::string scene;
  std::string output;
  float seconds = 0;
  std::pair<int, int> size{540, 960};
  std::vector<std::string> contentRoots;
};

void TakeSnapshot(Options options) {
  Capture capture({options.size.first, options.size.second});
  options.contentRoots.emplace_back(PENNY_CONTENT_DIR);
  Engine engine(options.contentRoots, 0);
  // The preparer comes from `capture`, which is declared before the engine and so outlives it.
  engine.Provide<ScenePreparer>(capture.Preparer());
  ProvideOfflineSdks();
  Service<Scenes>().Load(options.scene);

  const auto start = std::chrono::steady_clock::now();
  // Timed by itself as the loading time, and taken even when `--at` is 0.
  engine.Step(kFrameSeconds);
  const std::chrono::duration<double, std::milli> loading = std::chrono::steady_clock::now() - start;
  // Rounded to whole steps: `--at 2` plays 120 more after the timed one.
  for (auto frames = std::lround(options.seconds / kFrameSeconds); frames > 0; --frames) engine.Step(kFrameSeconds);
  capture.Frame().SavePng(options.output);

  const Presenter::Statistics& stats = capture.Preparer().Stats();
  fmt::print("loaded in {:.0f} ms; {} draw calls; {} MB of textures\n", loading.count(), stats.drawCalls,
             stats.textureBytes >> 20);
  if (!stats.lateArt.empty()) fmt::print("not rasterised by the load: {}\n", fmt::join(stats.lateArt, ", "));
}

}  // namespace
}  // namespace penny

int main(int argc, char** argv) try {
  penny::Options options;
  CLI::App app("Renders one frame of a scene, loaded on its own, to a PNG file.");
  app.add_option("scene", options.scene, "The name of a file in scenes/")->required();
  app.add_option("output", options.output, "The PNG file to write")->required();
  app.add_option("--at", options.seconds, "How many seconds the scene plays first")->check(CLI::NonNegativeNumber);
  app.add_option("--size", options.size, "WIDTHxHEIGHT (540x960)")->delimiter('x')->check(CLI::Range(16, 8192));
  app.add_option("--content", options.contentRoots, "A folder that lies over the game's content");
  // Returns from `main` here on bad arguments or `--help`, before any engine exists.
  CLI11_PARSE(app, argc, argv);
  penny::TakeSnapshot(options);
  return 0;
} catch (const std::exception& error) {
  fmt::print(stderr, "{}\n", error.what());
  return 1;
}
