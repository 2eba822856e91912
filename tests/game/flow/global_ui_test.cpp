/*
 * Tests the interface shared between scenes, namely the skip button and the bar, and a
 * UiController driven purely by the bindings in a scene file.
 */
#include "game/flow/flow_fixture.h"
#include "platform/ui/image.h"

namespace penny {
namespace {

TEST(SkipButton, CallsOnlyTheLatestCallbackKeepsItsSizeAndLeavesWithItsScene) {
  FlowGame game;
  game.StartLevel(2, 2);
  GlobalUI& screens = *GameManager::Instance->globalUI;
  std::vector<int> called;
  for (int i = 0; i < 5; ++i) {
    screens.ShowSkip([&called, i] { called.push_back(i); });
    game.Run(0.5s);  // to the top of the pulse
  }
  // Five calls must not add up: the peak stays at 1.05, where compounding would give about 1.28.
  EXPECT_NEAR(game.Get("tapToSkip").localScale.x, 1.05F, 0.005F);
  game.Tap("tapToSkip");
  EXPECT_THAT(called, testing::ElementsAre(4));

  // The bar has to be up first, or its absence after the load would prove nothing.
  ASSERT_TRUE(game.IsShown("selectableButtons"));
  GameManager::Instance->LoadLobby();
  game.RunThroughLoad();
  EXPECT_FALSE(game.IsShown("tapToSkip"));
  EXPECT_FALSE(game.IsShown("selectableButtons"));
}

TEST(UiController, IsWorkedByTheBindingsOfASceneFile) {
  FlowGame game;
  game.LaunchInto("Standalone");
  game.Tap("ui/wrong");
  EXPECT_TRUE(game.IsShown("imgChoiceResult"));
  EXPECT_EQ(*game.Get<Image>("imgChoiceResult").sprite, Art::Named("ui/icons#cross"));
  game.Run(1.4s);
  EXPECT_FALSE(game.IsShown("imgChoiceResult"));

  game.Tap("more");
  game.Tap("again");
  // Retry starts over from the splash, and the lobby follows.
  game.RunUntilScene("Splash");
  game.RunUntilScene("Lobby");
}

}  // namespace
}  // namespace penny
