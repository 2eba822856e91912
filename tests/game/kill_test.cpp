// Kills the game, on its real store on disk, just after it has saved coins, a pet or a level, and checks each time
// that the store opens whole and that coins, pets and levels agree. It kills 12 times; for more, say how many:
//
//     PENNY_KILLS=500 build/release/game_tests --gtest_filter='Kills.*'

#include <fmt/ranges.h>
#include <gmock/gmock.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <random>

#include "core/game_manager.h"
#include "harness/harness.h"
#include "platform/engine.h"
#include "platform/store/prefs.h"
#include "platform/store/sqlite_store.h"
#include "support/temp_folder.h"

namespace penny {
namespace {

struct Pet {
  const char* tile;
  const char* key;
  int price;
};

/// Bought in this order, each as soon as the coins allow.
constexpr std::array kPets{Pet{"cat", "pet1", 200}, Pet{"puppy", "pet2", 300}, Pet{"bunny", "pet3", 450},
                           Pet{"tortoise", "pet4", 600}};
constexpr int kLevelReward = 50;

/// Past the last level the game plays random ones, which pay nothing: the store starts afresh before then.
constexpr int kLevels = 500;

/// Levels that are won with one tap, so that the coins come quickly.
Files OneTapLevels() {
  std::vector<std::string> order(kLevels, "Plain");
  return {
      {"scenes/pieces/level_order.yaml", fmt::format("GameManager: {{levelOrder: [{}]}}", fmt::join(order, ", "))},
      {"scenes/Plain.yaml", "win: {Button: {size: [2, 2], onClick: Win}}\nlevel: {OneTapLevel: {}}"},
  };
}

int IntOf(const PrefStore::Values& values, const std::string& key, int fallback = 0) {
  const auto entry = values.find(key);
  return entry == values.end() ? fallback : std::get<int>(entry->second);
}

/// What the store says of the player's progress, and what the coins must then come to.
struct Progress {
  explicit Progress(const PrefStore::Values& values)
      : coins(IntOf(values, "Coins")), level(IntOf(values, "MaxUnlockedLevel", 1)) {
    for (const Pet& pet : kPets) pets += IntOf(values, pet.key);
  }

  int CoinsDue() const {
    int spent = 0;
    for (int pet = 0; pet < pets; ++pet) spent += kPets[pet].price;
    return (level - 1) * kLevelReward - spent;
  }
  /// Whether nothing of `before` is lost: levels and pets only ever grow.
  bool Keeps(const Progress& before) const { return level >= before.level && pets >= before.pets; }
  bool operator==(const Progress&) const = default;

  int coins;
  int level;
  int pets = 0;
};

void WinALevel(Harness& game) {
  game.Tap("startButton");
  game.Tap("win", 60s);
  // Offers stand between the win and the way home: each is turned down.
  const auto isHomeInReach = [&] {
    for (const char* decline : {"itemUnlockScreen/lose", "skinUnlockScreen/lose", "rateScreen/closeButton"}) {
      if (Harness::CanTap(decline)) game.TapNow(Harness::Find(decline));
    }
    return Harness::CanTap("levelEndScreen/btnBack");
  };
  if (!game.RunUntil(isHomeInReach)) throw HarnessError("the level-end screen does not let go");
  game.Tap("levelEndScreen/btnBack");
  game.RunUntilScene("Lobby");
}

void Buy(Harness& game, const Pet& pet) {
  game.Tap("petsButton");
  game.Run(1.1s);
  game.Tap(std::string(pet.tile) + "/btnSelect");
  game.Tap("btnHide");
  game.Run(1.1s);
}

/// Plays on the store at `path` until it is killed, and tells `pipe` of each frame that has saved other coins, pets
/// or levels, as that frame is drawn, when its writes are on disk.
[[noreturn]] void PlayUntilKilled(const std::string& path, const std::string& content, int pipe) {
  try {
    Harness game({.fixtures = {content}, .settings = "ads: {interstitial: {noFill: true}}", .storePath = path});
    // A returning player, who starts in the lobby.
    if (!Prefs::HasKey("SessionCount")) Prefs::SetInt("SessionCount", 1);
    std::optional<Progress> told;
    const Trackable teller;
    Service<FramePhases>().draw.Subscribe(&teller, [&] {
      const Progress now(Service<PrefStore>().values);
      if (told == now) return;
      told = now;
      if (write(pipe, &now, sizeof(now)) != sizeof(now)) _exit(1);
    });
    game.LaunchInto("Lobby");
    for (;;) {
      const Progress now(Service<PrefStore>().values);
      if (now.pets < static_cast<int>(kPets.size()) && now.coins >= kPets[now.pets].price) {
        Buy(game, kPets[now.pets]);
      } else {
        WinALevel(game);
      }
    }
  } catch (const std::exception& fault) {
    fmt::print(stderr, "the game stopped: {}\n", fault.what());
    _exit(2);
  }
}

int KillsWanted() {
  const char* wanted = std::getenv("PENNY_KILLS");
  return wanted != nullptr ? std::atoi(wanted) : 12;
}

TEST(Kills, TheStoreOpensWholeAndItsCoinsPetsAndLevelsAlwaysAgree) {
  const TempFolder content(OneTapLevels());
  const TempFolder data;
  const std::string path = data.PathOf("progress.db");
  const unsigned seed = std::random_device()();
  SCOPED_TRACE(fmt::format("seed {}", seed));
  std::mt19937 random(seed);

  std::optional<Progress> saved;
  for (int round = 1; round <= KillsWanted(); ++round) {
    std::array<int, 2> ends{};
    ASSERT_EQ(pipe(ends.data()), 0);
    const pid_t child = fork();
    if (child == 0) PlayUntilKilled(path, content.Path(), ends[1]);
    close(ends[1]);

    // Past the first report, which is the progress as it was found, and then some frames more.
    const int reports = std::uniform_int_distribution(2, 4)(random);
    Progress told(PrefStore::Values{});
    bool stopped = false;
    for (int report = 0; report < reports && !stopped; ++report) {
      pollfd waiting{.fd = ends[0], .events = POLLIN};
      stopped = poll(&waiting, 1, 120'000) != 1 || read(ends[0], &told, sizeof(told)) != sizeof(told);
    }
    if (!stopped) usleep(std::uniform_int_distribution(0, 20'000)(random));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    close(ends[0]);
    ASSERT_FALSE(stopped) << "the game stopped or hung, with status " << status;

    SCOPED_TRACE(fmt::format("kill {}", round));
    const SqliteStore store(path);
    ASSERT_FALSE(store.SetAsideAs()) << "the store was damaged";
    ASSERT_THAT(store.UnreadableKeys(), testing::IsEmpty());
    const Progress found(store.values);
    ASSERT_EQ(found.coins, found.CoinsDue()) << "at level " << found.level << " with " << found.pets << " pets";
    ASSERT_TRUE(found.Keeps(told)) << "a frame that had been drawn was lost";
    saved = found;
    if (found.level > kLevels - 10) {
      for (const char* suffix : {"-wal", "-shm", ""}) std::filesystem::remove(path + suffix);
    }
  }
  EXPECT_GT(saved.value().level, 2) << "the game hardly got going";
}

}  // namespace
}  // namespace penny
