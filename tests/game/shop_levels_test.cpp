// What the table of outcomes cannot see in the two shop levels.

#include <gtest/gtest.h>

#include "core/game_manager.h"
#include "core/global_ui.h"
#include "harness/harness.h"
#include "platform/skeleton/skeleton.h"
#include "platform/store/prefs.h"

namespace penny {
namespace {

auto Wears(const std::string& skin) {
  return [skin] { return Harness::Get<Skeleton>("character").SkinName() == skin; };
}

// The toilet paper comes off after the kid has run, whether or not the player has chosen an outfit.
TEST(ShopDay, PennyLeavesTheMummyWrapsForHerOwnClothes) {
  const std::pair<std::string, std::string> cases[] = {{"", "Normal"}, {"Pirate", "Pirate"}, {"Ballgown", "Normal"}};
  for (const auto& [stored, expected] : cases) {
    SCOPED_TRACE("stored skin: '" + stored + "'");
    Harness game;
    Prefs::SetString("skin_current", stored);
    game.LaunchInto("Sublevel27");
    game.Pick("1");
    ASSERT_TRUE(game.RunUntil(Wears("Mummy"), 2s));
    EXPECT_TRUE(game.RunUntil(Wears(expected), 3s));
    game.Run(3s);
    EXPECT_EQ(Harness::Get<Skeleton>("character").SkinName(), expected);
  }
}

// The teaser's story is not out yet: after it, the next level loads as if there had been no teaser.
TEST(ShopDay, TheTeaserOfAStoryStillToComeGoesOnToTheNextLevel) {
  Harness game;
  Prefs::SetInt("Rated", 1);
  game.LaunchInto("Sublevel27");
  // Keeps the other offers off the win panel.
  GameManager::Instance->unlockableContent->clear();
  GameManager::Tuning().next_skin_progress_increase = 0;
  ASSERT_LE(std::ssize(*GameManager::Instance->vipLevels), 2) << "story 2 has come, and the teaser now opens it";
  for (const char* pick : {"1", "0", "1"}) game.Pick(pick);
  ASSERT_TRUE(game.RunUntil([] { return Harness::IsShown("levelEndScreen/endScreen"); }));
  game.FinishAd();
  const int next = GameManager::CurrentLevel() + 1;
  game.Tap("levelEndScreen/btnNext");

  EXPECT_TRUE(game.RunUntil([] { return Harness::IsShown("premiumIntro"); }, 2s));
  EXPECT_TRUE(game.RunUntil([] { return Harness::SceneName() != "Sublevel27"; }, 10s));
  EXPECT_EQ(GameManager::CurrentLevel(), next);
  EXPECT_FALSE(Harness::IsShown("vipLevelScreen"));
  EXPECT_TRUE(game.Errors().empty());
}

}  // namespace
}  // namespace penny
