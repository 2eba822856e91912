// Random taps, pauses and frame times over the whole game. For a longer hunt, or to repeat a failure:
//   PENNY_MONKEY_SEEDS=50 PENNY_MONKEY_FIRST_SEED=100 PENNY_MONKEY_SECONDS=1200 game_tests --gtest_filter='Monkey*'

#include <cstdlib>
#include <set>

#include "core/game_manager.h"
#include "core/level/pick_gate.h"
#include "core/level/selectable.h"
#include "core/level/selectable_buttons.h"
#include "harness/offered_choices.h"
#include "platform/base/random.h"
#include "platform/offline/house_ads.h"
#include "platform/render/camera.h"
#include "platform/scene/world.h"
#include "platform/ui/button.h"
#include "platform/ui/hit_test.h"
#include "platform/ui/input.h"
#include "playtest/playthrough.h"
#include "rehearsal.h"

namespace penny {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

/// No story runs this long without asking something of the player.
constexpr float kLongestWait = 90;

int FromEnvironment(const char* name, int fallback) {
  const char* value = std::getenv(name);  // NOLINT(concurrency-mt-unsafe)
  return value != nullptr ? std::stoi(value) : fallback;
}

class Monkey {
 public:
  Monkey(Harness& game, uint64_t seed) : game_(game), random_(seed) {}

  bool mayRestart = false;
  bool hasSeenALevel = false;

  /// What went wrong. A crash speaks for itself.
  std::set<std::string> Play(float seconds) {
    std::set<std::string> faults;
    for (float sinceWayOn = 0; seconds > 0 && faults.empty();) {
      Act(Controls());
      const float waited = Wait();
      seconds -= waited;
      sinceWayOn = std::ranges::any_of(Controls(), IsWayOn) ? 0 : sinceWayOn + waited;
      hasSeenALevel = hasSeenALevel || GameManager::CurrentLevelObject() != nullptr;
      if (GameManager::Coins() < 0) faults.insert("a negative balance");
      if (sinceWayOn > kLongestWait) faults.insert("nothing to tap or wait for in " + Harness::SceneName());
    }
    for (const Harness::LogLine& line : game_.Logged()) {
      if (line.IsFault()) faults.insert(line.message);
    }
    return faults;
  }

 private:
  Vec2 AnyPoint() { return kScreenBox.min + kScreenSize * Vec2{random_.Value(), random_.Value()}; }

  void Act(const std::vector<Tappable>& controls) {
    auto& input = Service<Input>();
    const int roll = random_.Range(0, 200);
    if (roll < 100 && !controls.empty()) {
      // Sometimes several in one frame.
      do {
        input.Tap(controls[random_.Range(0, static_cast<int>(controls.size()))].point);
      } while (random_.Value() < 0.2F);
    } else if (roll < 130) {
      input.Tap(AnyPoint());
    } else if (roll < 140) {
      input.Press(AnyPoint());
      input.Move(AnyPoint());
      game_.Step();
      input.Release(AnyPoint());
    } else if (roll < 143) {
      input.TwoFingerTap(AnyPoint());
    } else if (roll < 148) {
      Service<World>().RaiseApplicationPause(true);
      game_.SkipClock(Seconds(random_.Range(1.F, 600.F)));
      Service<World>().RaiseApplicationPause(false);
    } else if (roll == 148 && mayRestart && random_.Value() < 0.3F) {
      game_.Restart(Seconds(random_.Range(1.F, 300'000.F)));
      game_.Launch();
    }
  }

  /// From a single frame to a few seconds, at a frame rate of its own, with the odd stall. Returns how long.
  float Wait() {
    const float frame = random_.Value() < 0.05F ? random_.Range(0.2F, 2.F) : 1 / random_.Range(15.F, 120.F);
    const int frames = random_.Value() < 0.4F || frame > 0.1F ? 1 : random_.Range(1, 60);
    for (int count = 0; count < frames; ++count) game_.Step(frame);
    return frame * static_cast<float>(frames);
  }

  /// Buttons and scene choices, as opposed to covers and panels.
  static std::vector<Tappable> Controls() {
    std::vector<Tappable> controls = AllTappable();
    std::erase_if(controls, [](const Tappable& tappable) {
      const Node& node = *tappable.area->node;
      return node.Get<Button>() == nullptr && node.Get<Selectable>() == nullptr;
    });
    return controls;
  }

  /// The banner and the privacy button are always there, and lead nowhere.
  static bool IsWayOn(const Tappable& control) {
    const Node& node = *control.area->node;
    if (node.FindInParents<HouseAds>() != nullptr) return Harness::IsAdShowing();
    const bool isChoice = node.Get<Selectable>() != nullptr || node.FindInParents<SelectableButtons>() != nullptr;
    return isChoice ? !OfferedChoices().empty() : &node != GameManager::Instance->globalUI->consentHeader->node;
  }

  Harness& game_;
  RandomStream random_;
};

class MonkeyInTheGame : public ::testing::TestWithParam<int> {};

// Odd seeds are newcomers, and even ones have coins and levels to choose from. Every third has trouble with the ads.
TEST_P(MonkeyInTheGame, FindsNoFault) {
  const auto seed = static_cast<uint64_t>(GetParam());
  const char* troubledAds = "ads: {consent: applies, rewarded: {loadFailures: 3, displayFailures: 2}}";
  Harness game({.seed = seed, .settings = seed % 3 == 0 ? troubledAds : ""});
  if (seed % 2 != 0) {
    game.Launch();
  } else {
    game.LaunchInto("Lobby");
    GameManager::SetMaxUnlockedLevel(Random::Range(2, GameManager::Instance->MaxLevelCount + 1));
    GameManager::SetCoins(Random::Range(0, 3000));
  }
  Monkey monkey(game, seed);
  monkey.mayRestart = true;
  EXPECT_THAT(monkey.Play(static_cast<float>(FromEnvironment("PENNY_MONKEY_SECONDS", 600))), IsEmpty());
  EXPECT_TRUE(monkey.hasSeenALevel);
}

const int kFirstSeed = FromEnvironment("PENNY_MONKEY_FIRST_SEED", 1);
INSTANTIATE_TEST_SUITE_P(, MonkeyInTheGame,
                         ::testing::Range(kFirstSeed, kFirstSeed + FromEnvironment("PENNY_MONKEY_SEEDS", 6)),
                         ::testing::PrintToStringParamName());

class MonkeyInAScene : public ::testing::TestWithParam<std::string> {};

// Too short to count as stuck, since some scenes are meant to stop.
TEST_P(MonkeyInAScene, FindsNoFault) {
  Harness game;
  game.LaunchInto(GetParam());
  EXPECT_THAT(Monkey(game, kFirstSeed).Play(kLongestWait - 10), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(, MonkeyInAScene, ::testing::ValuesIn(PlayableScenes()),
                         [](const auto& test) { return test.param; });

TEST(Monkey, NoticesWhenItIsStuck) {
  Harness game(WithRehearsal());
  game.LaunchInto("Rehearsal");
  game.Pick("Key");
  game.Run(3s);
  // The bar stays up, and takes no more picks.
  Service<PickGate>().Pick();
  EXPECT_THAT(Monkey(game, 1).Play(2 * kLongestWait), ElementsAre("nothing to tap or wait for in Rehearsal"));
}

}  // namespace
}  // namespace penny
