/*
 * Plays each premium story from its offer in the lobby to its end screen, with picks taken from
 * the outcome tables of its scenes. It then checks what the story leaves behind: its done mark,
 * the coins, and the main series still at its first level. A separate test starts the last scene
 * of the first story directly and follows the outfit she wears through one outcome.
 */
#include <gmock/gmock.h>

#include "core/game_manager.h"
#include "core/global_ui.h"
#include "core/level/staging.h"
#include "core/level_end_screen.h"
#include "core/text/strings.h"
#include "outcome_table.h"
#include "platform/render/text.h"
#include "platform/skeleton/skeleton.h"
#include "platform/store/prefs.h"

namespace penny {
namespace {

/// Makes the pick, and sits through the ad if one follows the scene.
void Play(Harness& game, const std::string& pick) {
  game.Pick(pick);
  // The old buttons must be gone before the next pick, or that pick could meet the offer just
  // answered. A failed assertion leaves only this helper, not the test that called it.
  ASSERT_TRUE(game.RunUntil([] { return !Harness::IsShown("selectableButtons"); }));
  game.FinishAd();
}

struct Story {
  // Picks both the offer to show and the entry in vipLevels that must be done at the end.
  int index;
  std::vector<std::string> scenes;
  // The whole balance after the story, not the reward of one scene.
  int coins;
};

// GoogleTest finds this by the type of its argument, so it has to stay in the namespace of Story.
// A story is shown by its first scene, such as Sublevel32.
void PrintTo(const Story& story, std::ostream* out) { *out << story.scenes.front(); }

class PremiumStories : public testing::TestWithParam<Story> {};

TEST_P(PremiumStories, PlayFromTheOfferToTheEnd) {
  Harness game;
  game.LaunchInto("Lobby");
  // Keeps the rating and the outfit offers off the win panel.
  Prefs::SetInt("Rated", 1);
  for (const std::string& skin : *GameManager::Instance->unlockableSkins) Prefs::SetInt(skin, 1);
  game.Run(5s);  // for a video to load
  GameManager::Instance->globalUI->ShowVIPLevelScreen(GetParam().index);
  game.Tap("vipLevelScreen/btnClaim");
  // This ad has to come, as it pays for the story; after the scenes an ad may or may not follow,
  // so the result is not checked there.
  ASSERT_TRUE(game.FinishAd());

  for (const std::string& scene : GetParam().scenes) {
    game.RunUntilScene(scene);
    EXPECT_FALSE(GameManager::Instance->currentVIPLevel->IsDone());
    // Throws when the scene's table has no win free of wrong picks.
    for (const std::string& pick : SolutionOf(scene)) Play(game, pick);
    ASSERT_TRUE(game.RunUntil([] { return Harness::IsShown("levelEndScreen/endScreen"); }));
    game.FinishAd();
    game.Tap("levelEndScreen/btnNext");
    game.FinishAd();
  }

  EXPECT_TRUE(Harness::IsShown("chaperEndScreen"));
  EXPECT_EQ(*GameManager::Instance->globalUI->levelEndScreen->txtChapterStoryEnd->text, Strings::Get("STORY_COMPLETE"));
  EXPECT_TRUE(GameManager::Instance->vipLevels[GetParam().index].IsDone());
  EXPECT_EQ(GameManager::Coins(), GetParam().coins);
  // Winning the story's scenes must not unlock levels of the main series.
  EXPECT_EQ(GameManager::MaxUnlockedLevel(), 1);
  EXPECT_THAT(game.Errors(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(, PremiumStories,
                         testing::Values(Story{0, {"Sublevel32", "Sublevel33", "Sublevel34"}, 350},
                                         Story{1, {"Sublevel52", "Sublevel53"}, 300}));

TEST(MysteryStory, TheRedDrinkGivesHerOutfitBack) {
  Harness game;
  Prefs::SetString("skin_current", "Pirate");
  game.LaunchInto("Sublevel34");
  const auto wears = [](const char* skin) {
    return [skin] { return SkeletonOf(Harness::Get("character")).SkinName() == skin; };
  };

  Play(game, "0");
  // Not through Play, which would let time pass before the first change of outfit is looked for.
  game.Pick("0");
  EXPECT_TRUE(game.RunUntil(wears("Normal"), 2s));
  EXPECT_TRUE(game.RunUntil(wears("Pirate"), 5s));
}

}  // namespace
}  // namespace penny
