/*
 * Wins levels and checks what the end screen then pays, shows and offers. Saved values such as the
 * coins change with the win itself, while the coin label and the skin bar follow over the next
 * seconds, so the tests step the clock and compare the two. Several replay or go on to another
 * win, to check what must not be given or shown twice.
 */
#include "game/flow/flow_fixture.h"
#include "platform/scene/world.h"

namespace penny {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

TEST(Win, PaysFillsTheSkinBarAndLeadsToTheNextLevel) {
  FlowGame game;
  game.StartLevel(2, 2);
  game.Win();
  // The 50 is saved at once, though the label still reads 0 after 0.9 seconds and reaches 50 by
  // 3.2 seconds.
  EXPECT_EQ(GameManager::Coins(), 50);
  EXPECT_EQ(GameManager::MaxUnlockedLevel(), 3);

  game.Run(0.9s);
  EXPECT_EQ(game.TextOf("levelEndScreen/txtCoins"), "0") << "the count waits for the flying coins";
  EXPECT_FALSE(game.IsShown("btnRewarded"));
  game.Run(2.3s);
  EXPECT_EQ(game.TextOf("levelEndScreen/txtCoins"), "50");
  EXPECT_EQ(game.TextOf("nextSkinProgressAmount"), "34%");
  EXPECT_FALSE(game.IsShown("btnNext"));

  game.Tap("btnRewarded", 0s);
  ASSERT_TRUE(game.FinishAd());
  EXPECT_EQ(GameManager::Coins(), 250);
  EXPECT_FALSE(game.CanTap("btnRewarded"));

  game.Tap("btnNext");
  game.RunThroughLoad();
  EXPECT_EQ(game.Events().back(), "Level Started: 3");
  EXPECT_FALSE(game.IsShown("levelEndScreen"));
  EXPECT_THAT(game.Errors(), IsEmpty());
}

TEST(Win, AReplayGivesNothingAndShowsTheBalanceAsItIsNow) {
  FlowGame game;
  game.StartLevel(2, 2);
  game.Win();
  game.Tap("btnReplay");
  game.RunThroughLoad();
  GameManager::SetCoins(20);  // while the overlay's coin bar is hidden

  game.Win();
  game.Run(3s);
  EXPECT_TRUE(game.CanTap("btnNext"));
  // The label has to take the balance of this moment, 20, and not the 50 left by the first win.
  EXPECT_EQ(game.TextOf("levelEndScreen/txtCoins"), "20");
  EXPECT_EQ(GameManager::Coins(), 20);
  EXPECT_EQ(GameManager::MaxUnlockedLevel(), 3);
  EXPECT_EQ(GameManager::NextSkinProgress(), 34);
}

TEST(Win, ASpendDuringTheCountIsNotCountedOver) {
  FlowGame game;
  game.StartLevel(2, 2);
  game.Win();
  game.Run(1.5s);
  // The 50 earned less the 30 spent leaves 20, so a count already under way must not end on 50.
  GameManager::AddCoins(-30);
  game.Run(1s);
  EXPECT_EQ(game.TextOf("levelEndScreen/txtCoins"), "20");
}

TEST(Win, OffersAnItemAndThenTheNextSkinThatIsNotOwned) {
  FlowGame game;
  // A win adds 34 to the bar, so 68 becomes 102 and a skin is due. With Sporty owned, that skin is
  // Pirate.
  Prefs::SetInt("NextSkinProgress", 68);
  Prefs::SetInt("Sporty", 1);
  game.StartLevel(5, 5);
  game.Win();
  game.Run(5s);
  EXPECT_EQ(game.TextOf("nextSkinProgressAmount"), "68%") << "the bar waits for the item offer";

  game.Tap("itemUnlockScreen/lose");
  game.Tap("skinUnlockScreen/claim");
  EXPECT_FALSE(game.IsShown("btnRewarded"));
  ASSERT_TRUE(game.FinishAd());
  EXPECT_TRUE(Prefs::HasKey("Pirate"));
  EXPECT_EQ(GameManager::NextSkinProgress(), 0);
  EXPECT_EQ(GameManager::LastDisplayedSkinID(), 0);

  game.Tap("btnNext");
  game.Win();
  EXPECT_FALSE(game.IsShown("skinProgressArea")) << "no skin is left";
  game.Tap("btnNext");
}

TEST(Win, PastTheLastLevelEveryWinIsAReplayOfARandomOne) {
  FlowGame game;
  game.StartLevel(20, 20);
  game.Win();
  EXPECT_TRUE(GameManager::AllLevelsComplete());
  EXPECT_EQ(GameManager::LevelProgress(), 21);

  game.Tap("btnNext");
  game.RunThroughLoad();
  EXPECT_LE(GameManager::CurrentLevel(), 20);
  game.Win();
  EXPECT_EQ(GameManager::LevelProgress(), 22);
  // Still the 50 from level 20: the random replay pays nothing, although LevelProgress moves on
  // from 21 to 22.
  EXPECT_EQ(GameManager::Coins(), 50);
  EXPECT_THAT(game.Events(), Contains("completed_all_levels").Times(1));
}

TEST(RatePrompt, OpensOnceOverTheFirstWinAndLeadsToTheStore) {
  FlowGame game("store.packageId: my.package");
  game.StartLevel(1, 1);
  game.Win();
  // False means that five seconds passed with neither in sight, so the prompt holds back both the
  // cross promotion and btnNext.
  EXPECT_FALSE(game.RunUntil([] { return FlowGame::IsCrossPromotionShown() || FlowGame::CanTap("btnNext"); }, 5s));

  game.Tap("btnRate");
  EXPECT_THAT(game.OpenedLinks(), ElementsAre("market://details?id=my.package"));
  EXPECT_TRUE(game.IsShown("toast"));
  game.Run(2s);
  EXPECT_FALSE(game.IsShown("toast"));

  game.Tap("btnReplay");
  game.Win();
  EXPECT_FALSE(game.IsShown("rateScreen"));
}

TEST(RatePrompt, ClosesWhenThePlayerComesBackToTheGame) {
  FlowGame game;
  game.StartLevel(1, 1);
  game.Win();
  Service<World>().RaiseApplicationPause(true);
  EXPECT_TRUE(game.IsShown("rateScreen"));
  // Leaving the game keeps the prompt open; it is the return that closes it.
  Service<World>().RaiseApplicationPause(false);
  EXPECT_FALSE(game.IsShown("rateScreen"));
}

}  // namespace
}  // namespace penny
