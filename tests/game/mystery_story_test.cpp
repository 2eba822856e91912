/*
 * Plays one VIP story through the real screens, from the offer in the lobby to the chapter's end
 * screen, and then checks a single outfit change in its last scene. Each scene is won with fixed
 * picks, and the tap on the next button is what leads on to the following scene, so picks, ads and
 * taps have to keep their order.
 */
#include <gmock/gmock.h>

#include "core/game_manager.h"
#include "core/global_ui.h"
#include "core/level/staging.h"
#include "harness/harness.h"
#include "platform/skeleton/skeleton.h"
#include "platform/store/prefs.h"

namespace penny {
namespace {

/// Makes the pick, and sits through the ad if one follows the scene.
void Play(Harness& game, const std::string& pick) {
  game.Pick(pick);
  ASSERT_TRUE(game.RunUntil([] { return !Harness::IsShown("selectableButtons"); }));
  game.FinishAd();
}

TEST(MysteryStory, PlaysFromItsOfferToItsEnd) {
  Harness game;
  game.LaunchInto("Lobby");
  // Keeps the rating and the outfit offers off the win panel.
  Prefs::SetInt("Rated", 1);
  // The list is read from the running game, so this has to come after the launch.
  for (const std::string& skin : *GameManager::Instance->unlockableSkins) Prefs::SetInt(skin, 1);
  game.Run(5s);  // for a video to load
  GameManager::Instance->globalUI->ShowVIPLevelScreen(0);
  game.Tap("vipLevelScreen/btnClaim");
  ASSERT_TRUE(game.FinishAd());

  const std::pair<std::string, std::string> solutions[] = {
      {"Sublevel32", "010"}, {"Sublevel33", "010"}, {"Sublevel34", "000"}};
  // Each character is one pick: "010" picks 0, then 1, then 0.
  for (const auto& [scene, picks] : solutions) {
    game.RunUntilScene(scene);
    // The story must not count as done before its last scene is won.
    EXPECT_FALSE(GameManager::Instance->currentVIPLevel->IsDone());
    for (const char pick : picks) Play(game, std::string(1, pick));
    ASSERT_TRUE(game.RunUntil([] { return Harness::IsShown("levelEndScreen/endScreen"); }));
    game.FinishAd();
    game.Tap("levelEndScreen/btnNext");
    game.FinishAd();
  }

  EXPECT_TRUE(Harness::IsShown("chaperEndScreen"));
  EXPECT_EQ(Prefs::GetInt("vip1"), 1);
  EXPECT_THAT(game.Errors(), testing::IsEmpty());
}

TEST(MysteryStory, TheRedDrinkGivesHerOutfitBack) {
  Harness game;
  Prefs::SetString("skin_current", "Pirate");
  game.LaunchInto("Sublevel34");
  const auto wears = [](const char* skin) {
    return [skin] { return SkeletonOf(Harness::Get("character")).SkinName() == skin; };
  };

  Play(game, "0");
  // A bare pick, since Play would first wait for the buttons to go and the change of outfit has to
  // be watched from here on.
  game.Pick("0");
  EXPECT_TRUE(game.RunUntil(wears("Normal"), 2s));
  EXPECT_TRUE(game.RunUntil(wears("Pirate"), 5s));
}

}  // namespace
}  // namespace penny
