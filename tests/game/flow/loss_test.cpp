/*
 * Tests what follows a wrong pick: an immediate restart in the first scene, or in the second an
 * offer to continue for coins or a video before a countdown ends. The fixture starts level 2, and
 * the two Expect helpers check the two ways out of the offer, a restart of the level or another
 * try at the same scene.
 */
#include "core/level/sub_level.h"
#include "game/flow/flow_fixture.h"

namespace penny {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Loss : public testing::Test {
 protected:
  Loss() { game.StartLevel(2, 2); }

  // Leaves out events such as "Level Started", so that tests compare just the failures and
  // retries.
  std::vector<std::string> LossEvents() const {
    std::vector<std::string> events = game.Events();
    std::erase_if(events,
                  [](const auto& e) { return !e.starts_with("Level Failed") && !e.starts_with("Level Retry"); });
    return events;
  }

  void ExpectRestartAfterTheOffer() {
    game.RunThroughLoad();
    // The numbers are level and scene, counted from 1: lost in scene 2, started again in scene 1,
    // which is `currentSublevel` 0.
    EXPECT_THAT(LossEvents(), ElementsAre("Level Failed: 2 - 2", "Level Retry: 2 - 1"));
    EXPECT_EQ(GameManager::CurrentLevelObject()->currentSublevel, 0);
  }

  void ExpectSecondSceneAgain() {
    game.Run(6s);  // past the end of the countdown
    EXPECT_THAT(LossEvents(), IsEmpty());
    // One right pick wins, which shows that play resumed in the second scene and not the first.
    game.Pick("0");
    EXPECT_TRUE(game.IsShown("endScreen"));
  }

  FlowGame game;
};

TEST_F(Loss, InTheFirstSceneRestartsAtOnce) {
  game.Pick("1");
  EXPECT_FALSE(game.IsShown("levelEndScreen"));
  game.RunThroughLoad();
  EXPECT_THAT(LossEvents(), ElementsAre("Level Retry: 2 - 1"));
  EXPECT_EQ(GameManager::CurrentLevel(), 2);
}

TEST_F(Loss, CoinsBuyTheSceneAgain) {
  // Exactly the price, as the balance falls to 0; with 199 the button to pay is not shown.
  GameManager::SetCoins(200);
  game.LoseSecondScene();
  game.Run(1s);
  EXPECT_EQ(game.TextOf("levelEndScreen/txtCoins"), "200");
  game.Tap("btnPayToContinue");
  EXPECT_EQ(GameManager::Coins(), 0);
  ExpectSecondSceneAgain();
}

TEST_F(Loss, AVideoBuysTheSceneAgainEvenAtTheLastSecond) {
  game.LoseSecondScene();
  // The countdown shows 5 after 3.2 s and 1 after 7.2 s, so this is within its last second.
  game.Run(7.5s);
  game.Tap("btnRewardedContinue", 0s);
  ASSERT_TRUE(game.FinishAd());
  ExpectSecondSceneAgain();
}

TEST_F(Loss, DecliningRestarts) {
  game.LoseSecondScene();
  game.Tap("btnNoThanksContinue");
  ExpectRestartAfterTheOffer();
}

TEST_F(Loss, TheCountdownRunsOut) {
  GameManager::SetCoins(199);
  game.LoseSecondScene();
  game.Run(2.7s);
  EXPECT_TRUE(game.IsShown("gameOver"));
  EXPECT_FALSE(game.IsShown("continueScreen"));

  game.Run(0.5s);
  for (int left = 5; left >= 1; --left) {
    EXPECT_EQ(game.TextOf("txtContinueRemaining"), std::to_string(left));
    // The way to decline opens late, when 2 is showing.
    EXPECT_EQ(game.CanTap("btnNoThanksContinue"), left <= 2);
    EXPECT_FALSE(game.IsShown("btnPayToContinue"));
    // No time passes after the 1, so the restart is still ahead when RunThroughLoad begins to
    // watch for it.
    game.Run(left > 1 ? 1s : 0s);
  }
  ExpectRestartAfterTheOffer();
}

TEST_F(Loss, LeavingUnderTheGameOverBannerDoesNotCarryItToTheNextWin) {
  game.LoseSecondScene();
  game.Run(1.2s);
  // Leaves while the banner is up, before the continue offer has replaced it.
  game.Tap("btnBack", 0s);
  game.Tap("startButton");
  game.Win();
  EXPECT_FALSE(game.IsShown("gameOver"));
}

}  // namespace
}  // namespace penny
