/*
 * Drives the LevelDisplay of the Rehearsal scene directly, without playing a level, and checks its
 * numbers, bars, marks and result pop-up. It also checks when a mark brings up an interstitial.
 * Scenes count from 0 in the calls but from 1 in the node names, so SetProgress(0, ...) marks
 * bar1.
 */
#include "core/level/level_display.h"

#include "core/game_manager.h"
#include "rehearsal.h"

namespace penny {
namespace {

// The display belongs to the running scene, so the reference is good only while `game` lives and
// stays in that scene.
LevelDisplay& DisplayOf(Harness& game) {
  game.LaunchInto("Rehearsal");
  game.Run(1s);
  return Harness::Get<LevelDisplay>("levelDisplay");
}

TEST(LevelDisplay, ShowsABarForEachSceneAndKeepsAMarkUntilItIsReset) {
  Harness game(WithRehearsal());
  LevelDisplay& display = DisplayOf(game);
  display.DisplayCurrent(7, 4);
  EXPECT_EQ(*display.txtNextLevel->text, "8");
  EXPECT_TRUE(Harness::IsShown("bar3"));

  display.SetProgress(0, true);
  game.Run(1.1s);
  // The first pop-up's exit must not take the second with it.
  display.SetProgress(1, false);
  // Two seconds after the first pop-up and 0.9 after the second, the second must still be up; at
  // 1.4 it has gone.
  game.Run(0.9s);
  EXPECT_TRUE(display.imgResult->node->IsActive());
  EXPECT_EQ(*display.imgResult->sprite, *display.wrong);
  game.Run(0.5s);
  EXPECT_FALSE(display.imgResult->node->IsActive());

  display.ResetProgress(1);
  EXPECT_TRUE(Harness::IsShown("bar1/mark"));
  EXPECT_FALSE(Harness::IsShown("bar2/mark"));

  display.DisplayCurrent(-1, 1);
  EXPECT_TRUE(Harness::IsShown("bar1"));
  for (const char* name : {"bar1/mark", "bar2", "txtCurrentLevel", "txtNextLevel"})
    EXPECT_FALSE(Harness::IsShown(name)) << name;
}

TEST(LevelDisplay, AnInterstitialComesOnlyAfterARightPickInMidLevel) {
  const struct {
    int scene;
    bool isWin;
    int maxUnlocked, interMidlevel;
    // The first case shows the ad; each of the others changes one condition and must show none.
    bool showsAd;
  } cases[] = {
      {0, true, 2, 1, true},  {0, true, 1, 1, false},  {0, true, 2, 0, false},
      {1, true, 2, 1, false}, {0, false, 2, 1, false},
  };
  for (const auto& test : cases) {
    Harness game(WithRehearsal());
    LevelDisplay& display = DisplayOf(game);
    GameManager::SetMaxUnlockedLevel(test.maxUnlocked);
    GameManager::Tuning().inter_midlevel = test.interMidlevel;
    display.SetProgress(test.scene, test.isWin);
    EXPECT_EQ(game.FinishAd(), test.showsAd) << "case " << &test - cases;
  }
}

}  // namespace
}  // namespace penny
