#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <filesystem>
#include <thread>

#include "platform/base/time.h"
#include "platform/content/content.h"
#include "platform/store/sqlite_store.h"
#include "support/temp_folder.h"

namespace penny {
namespace {

pid_t StartTheGame(const std::string& dataFolder) {
  const std::string penny = std::filesystem::read_symlink("/proc/self/exe").replace_filename("penny");
  const std::array<const char*, 4> arguments{"penny", "--data-dir", dataFolder.c_str()};
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("ALSOFT_DRIVERS", "null", 0);
  pid_t game = 0;
  if (posix_spawn(&game, penny.c_str(), nullptr, nullptr, const_cast<char**>(arguments.data()), environ) != 0) {
    throw std::runtime_error("build " + penny + " first");
  }
  return game;
}

/// Not from `wait4`, whose figure for a spawned child starts at its parent's.
double PeakMegabytes(pid_t process) {
  const std::string status = ReadFile("/proc/" + std::to_string(process) + "/status");
  const std::string label = "VmHWM:";
  return std::stod(status.substr(status.find(label) + label.size())) / 1024;
}

/// The real executable, from its start to the lobby, through the splash.
/// The budget is 1 s, and 200 MB in the default 540x960 window on software OpenGL.
void LaunchToLobby(benchmark::State& state) {
  for ([[maybe_unused]] auto run : state) {
    const TempFolder data;
    const std::string log = data.PathOf("penny.log");
    const auto began = std::chrono::steady_clock::now();
    const pid_t game = StartTheGame(data.Path());
    while (!std::filesystem::exists(log) || ReadFile(log).find("entered Lobby") == std::string::npos) {
      if (waitpid(game, nullptr, WNOHANG) != 0) return state.SkipWithError("the game did not start");
      std::this_thread::sleep_for(2ms);
    }
    state.SetIterationTime(Seconds(std::chrono::steady_clock::now() - began).count());

    std::this_thread::sleep_for(2s);  // the first level, which follows, belongs in the peak
    state.counters["peak_MB"] = PeakMegabytes(game);
    kill(game, SIGTERM);
    waitpid(game, nullptr, 0);
  }
}
BENCHMARK(LaunchToLobby)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

/// What a frame that changes the progress pays for it.
void CommitAPurchase(benchmark::State& state) {
  const TempFolder data;
  SqliteStore store(data.PathOf("progress.db"));
  int count = 0;
  for ([[maybe_unused]] auto run : state) {
    store.values["Coins"] = store.values["sofa_current"] = ++count;
    store.Commit();
  }
}
BENCHMARK(CommitAPurchase)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace penny
