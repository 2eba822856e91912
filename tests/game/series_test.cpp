// A newcomer's whole run, by taps on the real screens.

#include <gmock/gmock.h>

#include "core/game_manager.h"
#include "harness/offered_choices.h"
#include "outcome_table.h"
#include "platform/store/prefs.h"
#include "platform/ui/hit_test.h"

namespace penny {
namespace {

/// Plays as someone who closes every ad and turns down every offer, and notes what was put in the way.
class Newcomer {
 public:
  Harness game;
  // What was turned down or passed through since this was last emptied, in order and each with a
  // space in front, such as " item skin".
  std::string met;

  // Plays the scene by its solution and taps on to the next, without waiting for that to open. All
  // waiting goes through Await, so whatever gets in the way is cleared and noted.
  void Win(const std::string& scene) {
    AwaitScene(scene);
    for (const std::string& pick : SolutionOf(scene)) {
      // A newcomer sits through the intros, so a skip in the solution is left out.
      if (pick == kSkip) continue;
      // Being offered is not enough: the choice also needs a point where a tap would reach it.
      Await([&] { return OfferedChoiceNamed(pick) != nullptr && TapPointOf(OfferedChoiceNamed(pick)); });
      game.Pick(pick);
      // Lets the game take in the pick, so that the next wait does not find the same offer still
      // open when two picks are alike.
      game.Step();
    }
    Await([] { return Harness::CanTap("levelEndScreen/btnNext"); });
    game.Tap("levelEndScreen/btnNext");
  }

  void AwaitScene(const std::string& scene) {
    Await([&] { return Harness::SceneName() == scene; });
  }

  // Runs the game in steps of 0.1 s until the condition holds, clearing the screen in each round.
  // The condition is asked first, so once it holds nothing more is closed.
  void Await(const std::function<bool()>& condition) {
    // The limit of 120 s is in real time, so it also ends a wait in which the game's own clock
    // gets nowhere.
    for (const double end = Time::RealNow() + 120; !condition(); game.Run(0.1s)) {
      if (Time::RealNow() > end) throw HarnessError("stuck in " + Harness::SceneName() + " after" + met);
      // Ads are closed but not noted in `met`.
      if (Harness::IsAdShowing()) game.FinishAd();
      // Screens found in the same round are noted in the order of these calls, and the expected
      // texts of the test rely on it.
      Decline("rate", "rateScreen", "closeButton");
      Decline("exclusive", "exclusiveUnlockScreen", "lose");
      Decline("item", "itemUnlockScreen", "lose");
      Decline("skin", "skinUnlockScreen", "lose");
      Decline("story", "vipLevelScreen", "btnLose");
      Decline("chapter", "chaperEndScreen", "btnNoThanksChapterEnd");
      // The lobby is left alone until a level has been unlocked beyond the first.
      if (Harness::SceneName() == "Lobby" && GameManager::MaxUnlockedLevel() > 1 && Harness::CanTap("startButton")) {
        met += " lobby";
        game.Tap("startButton");
      }
    }
  }

 private:
  // Notes the screen and taps its way out; does nothing while the screen is not shown.
  void Decline(const std::string& what, const std::string& screen, const std::string& button) {
    if (!Harness::IsShown(screen)) return;
    met += " " + what;
    // A story is noted with its id, as in " story2". At level 15 the id is left out, so whichever
    // story is offered there passes.
    if (what == "story" && GameManager::CurrentLevel() != kRandomStoryLevel) {
      met += std::to_string(GameManager::Instance->currentVIPLevel->id);
    }
    game.Tap(screen + "/" + button);
    // The screen has to be gone before the next round, or it would be noted and tapped a second
    // time.
    if (!game.RunUntil([&] { return !Harness::IsShown(screen); })) throw HarnessError(screen + " does not close");
  }

  static constexpr int kRandomStoryLevel = 15;
};

// Wins thirty levels in a row and compares what came after each with the list. The place in the
// list is the level's number and the first value names its scene, so level 1 is Sublevel2 and
// level 18 is Sublevel56. A change in the order of levels or in the timing of an offer shows up as
// a different text for that level.
TEST(Series, ANewcomerPlaysFromTheFirstLaunchThroughLevel30) {
  // Each level's class, and what comes between its win and the next level.
  const std::vector<std::pair<int, std::string>> levels = {{2, " rate"},
                                                           {3, ""},
                                                           {7, " item skin"},
                                                           {5, ""},
                                                           {6, " exclusive item"},
                                                           {4, " skin story2"},
                                                           {8, " item"},
                                                           {9, ""},
                                                           {11, " item skin"},
                                                           {12, " chapter lobby"},
                                                           {10, " item story1"},
                                                           {13, " exclusive skin"},
                                                           {14, " item"},
                                                           {15, " story"},
                                                           {16, " item skin"},
                                                           {17, " story1"},
                                                           {18, " item"},
                                                           {56, " skin"},
                                                           {19, " exclusive item story1"},
                                                           {25, " chapter lobby"},
                                                           {23, " item skin"},
                                                           {20, ""},
                                                           {24, " item"},
                                                           {26, " skin story1"},
                                                           {27, " item"},
                                                           {45, ""},
                                                           {58, " exclusive item skin"},
                                                           {21, ""},
                                                           {22, " item story1"},
                                                           {28, " skin chapter"}};
  const auto sceneOf = [&](size_t index) { return "Sublevel" + std::to_string(levels[index].first); };

  Newcomer player;
  player.game.Launch();
  player.game.RunUntilScene(sceneOf(0));
  for (size_t index = 0; index < levels.size(); ++index) {
    player.Win(sceneOf(index));
    // The texts are compared only once the next scene is there, when everything between the two
    // levels has been met. After the last level no scene is awaited, and the end of the chapter
    // closes the wait instead.
    if (index + 1 < levels.size()) {
      player.AwaitScene(sceneOf(index + 1));
    } else {
      player.Await([&] { return player.met.ends_with("chapter"); });
    }
    // Empties the notes while reading them, so each level starts with none.
    EXPECT_EQ(std::exchange(player.met, ""), levels[index].second) << "after level " << index + 1;
  }

  // After a restart the numbers below have to come from what was saved, not from the run just
  // played.
  player.game.Restart();
  player.game.LaunchInto("Lobby");
  // Thirty wins at 50 coins each make 1500; the offers turned down add nothing.
  EXPECT_EQ(GameManager::Coins(), 30 * 50);
  EXPECT_EQ(GameManager::MaxUnlockedLevel(), 31);
  EXPECT_EQ(GameManager::NextSkinProgress(), 0);
  EXPECT_EQ(GameManager::LastDisplayedSkinID(), 2);
  EXPECT_EQ(Prefs::GetString("skin_current"), "Normal");
  EXPECT_GT(Prefs::GetInt("_inter_watched"), 0);
  EXPECT_THAT(player.game.Errors(), testing::IsEmpty());
}

}  // namespace
}  // namespace penny
