// Random taps, pauses and frame times over the whole game. For a longer hunt, or to repeat a failure:
//   PENNY_MONKEY_SEEDS=50 PENNY_MONKEY_FIRST_SEED=100 PENNY_MONKEY_SECONDS=1200 game_tests --gtest_filter='Monkey*'

#include <cstdlib>
#include <set>

#include "core/game_manager.h"
#include "core/level/selectable.h"
#include "core/level/selectable_buttons.h"
#include "harness/harness.h"
#include "harness/offered_choices.h"
#include "platform/base/random.h"
#include "platform/render/camera.h"
#include "platform/scene/world.h"
#include "platform/ui/button.h"
#include "platform/ui/hit_test.h"
#include "platform/ui/input.h"

namespace penny {
namespace {

/// No story runs this long without asking something of the player.
constexpr float kLongestWait = 90;

int FromEnvironment(const char* name, int fallback) {
  const char* value = std::getenv(name);  // NOLINT(concurrency-mt-unsafe)
  return value != nullptr ? std::stoi(value) : fallback;
}

class Monkey : public ::testing::TestWithParam<int> {
 protected:
  /// Odd seeds are newcomers; even ones have coins to spend and levels to choose from.
  void Launch() {
    game.Launch();
    if (GetParam() % 2 != 0) return;
    game.RunUntilScene("Lobby");
    GameManager::SetMaxUnlockedLevel(random.Range(2, GameManager::Instance->MaxLevelCount + 1));
    GameManager::SetCoins(random.Range(0, 3000));
  }

  Vec2 AnyPoint() { return kScreenBox.min + kScreenSize * Vec2{random.Value(), random.Value()}; }

  void Act(const std::vector<Tappable>& controls) {
    auto& input = Service<Input>();
    const int roll = random.Range(0, 200);
    if (roll < 100 && !controls.empty()) {
      // Sometimes several in one frame.
      do {
        input.Tap(controls[random.Range(0, static_cast<int>(controls.size()))].point);
      } while (random.Value() < 0.2F);
    } else if (roll < 130) {
      input.Tap(AnyPoint());
    } else if (roll < 140) {
      input.Press(AnyPoint());
      input.Move(AnyPoint());
      game.Step();
      input.Release(AnyPoint());
    } else if (roll < 143) {
      input.TwoFingerTap(AnyPoint());
    } else if (roll < 148) {
      Service<World>().RaiseApplicationPause(true);
      game.SkipClock(Seconds(random.Range(1.F, 600.F)));
      Service<World>().RaiseApplicationPause(false);
    } else if (roll == 148 && random.Value() < 0.3F) {
      game.Restart(Seconds(random.Range(1.F, 300'000.F)));
      game.Launch();
    }
  }

  /// From a single frame to a few seconds, at a frame rate of its own, with the odd stall. Returns how long.
  float Wait() {
    const float frame = random.Value() < 0.05F ? random.Range(0.2F, 2.F) : 1 / random.Range(15.F, 120.F);
    const int frames = random.Value() < 0.4F || frame > 0.1F ? 1 : random.Range(1, 60);
    for (int count = 0; count < frames; ++count) game.Step(frame);
    return frame * static_cast<float>(frames);
  }

  /// What a tap would get an answer from: not covers and panels, nor choices that are no longer on offer.
  static std::vector<Tappable> Controls() {
    std::vector<Tappable> controls = AllTappable();
    std::erase_if(controls, [](const Tappable& tappable) {
      const Node& node = *tappable.area->node;
      return node.Get<Button>() == nullptr && node.Get<Selectable>() == nullptr;
    });
    return controls;
  }

  static bool IsWayOn(const Tappable& control) {
    const Node& node = *control.area->node;
    const bool isChoice = node.Get<Selectable>() != nullptr || node.FindInParents<SelectableButtons>() != nullptr;
    return isChoice ? !OfferedChoices().empty() : &node != GameManager::Instance->globalUI->consentHeader->node;
  }

  RandomStream random{static_cast<uint64_t>(GetParam())};
  Harness game{{.seed = static_cast<uint64_t>(GetParam()),
                .settings = GetParam() % 3 == 0
                                ? "ads: {consent: applies, rewarded: {loadFailures: 3, displayFailures: 2}}"
                                : ""}};
};

TEST_P(Monkey, NeverCrashesOwesOrGetsStuck) {
  Launch();
  std::set<std::string> scenes;
  float sinceWayOn = 0;
  for (auto left = static_cast<float>(FromEnvironment("PENNY_MONKEY_SECONDS", 400)); left > 0;) {
    Act(Controls());
    const float waited = Wait();
    left -= waited;
    sinceWayOn = std::ranges::any_of(Controls(), IsWayOn) ? 0 : sinceWayOn + waited;
    scenes.insert(Harness::SceneName());

    ASSERT_GE(GameManager::Coins(), 0);
    ASSERT_LT(sinceWayOn, kLongestWait) << "nothing to tap in " << Harness::SceneName();
    ASSERT_THAT(game.Errors(), ::testing::IsEmpty());
  }
  EXPECT_GT(scenes.size(), 2) << "it never got into a level";
}

const int kFirstSeed = FromEnvironment("PENNY_MONKEY_FIRST_SEED", 1);
INSTANTIATE_TEST_SUITE_P(, Monkey, ::testing::Range(kFirstSeed, kFirstSeed + FromEnvironment("PENNY_MONKEY_SEEDS", 6)),
                         ::testing::PrintToStringParamName());

}  // namespace
}  // namespace penny
