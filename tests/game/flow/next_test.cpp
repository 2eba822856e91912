/*
 * Plays from a won level through btnNext and checks where the game comes out and what it has paid.
 * One test sweeps ordinary levels, one follows a chapter's end through a video to the lobby, and
 * one walks a premium story from start to end. The game is driven by taps and run time, while
 * GameManager and Prefs are used directly to set up and check the saved state.
 */
#include "game/flow/flow_fixture.h"

namespace penny {
namespace {

TEST(Next, GoesToTheTeaserTheOfferTheChapterEndOrTheNextLevel) {
  struct Case {
    int level;
    bool isStoryDone;
    std::string shown;
  };
  // The story offer comes ahead of the chapter end: level 19 shows vipLevelScreen while the story
  // is not done and chaperEndScreen once it is.
  const Case cases[] = {
      {2, false, "selectableButtons"}, {4, false, "vipLevelScreen"},   {4, true, "selectableButtons"},
      {9, false, "selectableButtons"}, {10, false, "chaperEndScreen"}, {14, false, "vipLevelScreen"},
      {14, true, "selectableButtons"}, {19, false, "vipLevelScreen"},  {19, true, "chaperEndScreen"},
  };
  for (const auto& [level, isStoryDone, shown] : cases) {
    SCOPED_TRACE(testing::Message() << "level " << level << ", story done: " << isStoryDone);
    FlowGame game;
    Prefs::SetInt("vip1", isStoryDone ? 1 : 0);
    game.StartLevel(level, 20);
    game.Win();
    game.Tap("btnNext");
    game.Run(1.5s);
    EXPECT_TRUE(game.IsShown(shown));
    EXPECT_EQ(GameManager::CurrentLevel(), level + 1);
    EXPECT_FALSE(game.IsCrossPromotionShown());
  }
}

TEST(Next, TheChapterEndPaysForOneVideoAndReturnsToTheLobby) {
  FlowGame game;
  game.StartLevel(10, 11);
  game.Win();
  game.Tap("btnNext");
  EXPECT_EQ(game.TextOf("chapterTitle/label"), "Chapter complete!");
  EXPECT_FALSE(game.CanTap("btnNoThanksChapterEnd"));

  game.Tap("btnRewardedChapterEnd");
  ASSERT_TRUE(game.FinishAd());
  EXPECT_FALSE(game.CanTap("btnRewardedChapterEnd"));
  game.RunUntilScene("Lobby", 4s);
  EXPECT_EQ(game.TextOf("startManager/txtCoins"), "600");
}

TEST(Next, WalksThroughAPremiumStoryWithoutTouchingTheSeries) {
  FlowGame game;
  GameManager::SetMaxUnlockedLevel(6);
  game.LaunchInto("StoryStart");
  game.Win();
  game.Tap("btnReplay");
  game.RunThroughLoad();
  ASSERT_EQ(game.SceneName(), "StoryStart");
  game.Win();
  EXPECT_EQ(GameManager::Coins(), 50) << "a scene pays once";

  game.Tap("btnNext");
  game.RunUntilScene("StoryEnd");
  game.Win();
  game.Tap("btnNext");
  EXPECT_EQ(game.TextOf("chapterTitle/label"), "Story complete!");
  game.Tap("btnNoThanksChapterEnd");
  game.RunUntilScene("Lobby");

  // Of these 300 coins, 50 came from the first win of StoryStart, whose replay added nothing, and
  // 250 from the steps after it.
  EXPECT_EQ(GameManager::Coins(), 300);
  EXPECT_FALSE(GameManager::Instance->AnyVipAvailable());
  EXPECT_EQ(GameManager::CurrentLevel(), 6);
  EXPECT_EQ(GameManager::MaxUnlockedLevel(), 6);
}

}  // namespace
}  // namespace penny
