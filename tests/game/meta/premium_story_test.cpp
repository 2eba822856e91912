/*
 * Follows the premium story from its offer at the end of level 6 through its two scenes, and
 * checks what is paid, what is remembered and where a refusal leads. The helpers build on each
 * other: EnterTheStory uses ReachTheOffer, which uses WinAndGoOn, and all need the lobby first.
 */
#include "game/meta/meta_fixture.h"
#include "services/ads_manager.h"

namespace penny {
namespace {

class PremiumStory : public MetaTest {
 protected:
  void WinAndGoOn() {
    game.Tap("win");
    game.Tap("btnNext");
  }

  void ReachTheOffer() {
    EnterLevel(6);
    WinAndGoOn();
    ASSERT_TRUE(Harness::IsShown("vipLevelScreen"));
  }

  void EnterTheStory() {
    // Keeps the other offers out of the way.
    GameManager::Instance->unlockableContent->clear();
    // Both changes are made anew on each entry, as the story is entered again after a restart.
    GameManager::Tuning().next_skin_progress_increase = 0;
    ReachTheOffer();
    WatchVideo("vipLevelScreen/btnClaim");
    game.RunUntilScene("StoryStart");
    // Drops what level 6 paid, so that later balances count the story alone.
    GameManager::SetCoins(0);
  }
};

TEST_F(PremiumStory, IsPlayedSceneBySceneAndStartsOverUnpaidAfterARestart) {
  EnterLobby(0);
  EnterTheStory();
  WinAndGoOn();
  game.RunUntilScene("StoryEnd");
  EXPECT_EQ(GameManager::Coins(), 50);

  Restart();
  EnterTheStory();
  WinAndGoOn();
  game.RunUntilScene("StoryEnd");
  // The first scene paid 50 before the restart and pays nothing the second time. Finishing the
  // last scene then lifts the balance from 0 to 250.
  EXPECT_EQ(GameManager::Coins(), 0);
  EXPECT_TRUE(GameManager::Instance->AnyVipAvailable());

  WinAndGoOn();
  EXPECT_EQ(GameManager::Coins(), 250);
  EXPECT_EQ(TextOf("chapterTitle/label"), "Story complete!");
  Restart();
  EXPECT_FALSE(GameManager::Instance->AnyVipAvailable());
}

TEST_F(PremiumStory, CanBeDeclinedAfterThreeSecondsForTheChapterEnd) {
  EnterLobby(0);
  ReachTheOffer();
  EXPECT_EQ(PictureIn("imgCover"), "home/windows#cabin");
  EXPECT_EQ(TextOf("vipLevelScreen/txtTitle"), "Pets");
  AdsManager::instance->ShowBanner();
  game.Run(2.9s);
  EXPECT_FALSE(Harness::IsShown("banner"));
  EXPECT_FALSE(Harness::IsShown("btnLose"));
  game.Tap("btnLose", 0.5s);
  EXPECT_TRUE(Harness::IsShown("chaperEndScreen"));
}

TEST_F(PremiumStory, DecliningElsewhereGoesOnWithTheSeries) {
  EnterLobby(0);
  EnterLevel(1);
  // Declining leads to the current level, and 2 is Lucky.
  GameManager::SetCurrentLevel(2);
  GameManager::Instance->globalUI->ShowVIPLevelScreen();
  game.Tap("btnLose");
  game.RunUntilScene("Lucky");
  EXPECT_FALSE(Harness::IsShown("vipLevelScreen"));
}

}  // namespace
}  // namespace penny
