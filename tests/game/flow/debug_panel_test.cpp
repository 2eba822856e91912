/*
 * Tests the hidden debug panel: the two-finger gesture that opens it, the password that reveals
 * the cheats, and what the cheats change. Input goes through the Input service, and the results
 * are read from the scene and from GameManager.
 */
#include "game/flow/flow_fixture.h"
#include "platform/audio/audio_source.h"
#include "platform/render/sprite.h"
#include "platform/ui/input.h"

namespace penny {
namespace {

void TapWithTwoFingers(FlowGame& game, int times) {
  for (int i = 0; i < times; ++i) {
    Service<Input>().TwoFingerTap({0, 0});
    game.Run(0.1s);
  }
}

void Type(FlowGame& game, const std::string& text) {
  Service<Input>().Type(text);
  game.Step();
}

TEST(DebugPanel, OpensToTheGestureAndThePasswordAndThenCheats) {
  FlowGame game("debug.password: dill");
  game.StartLevel(2, 2);
  TapWithTwoFingers(game, 7);
  EXPECT_FALSE(game.IsShown("pwPanel"));
  // The count carries over from the seven taps before, so this eighth one opens the password
  // panel.
  TapWithTwoFingers(game, 1);
  Type(game, "dil");
  EXPECT_FALSE(game.IsShown("cheats"));
  EXPECT_THAT(game.TextOf("inputField/label"), testing::Not(testing::HasSubstr("dil")));
  // The fourth letter completes the password, and the cheats appear without a button to confirm
  // it.
  Type(game, "l");

  game.Tap("toggleUI");
  EXPECT_TRUE(game.CanTap("toggleUI")) << "the panel is not part of the interface that it hides";
  game.Tap("toggleBackdrops");
  EXPECT_FALSE(game.Get<Sprite>("wall").enabled);
  game.Tap("toggleMusic");
  EXPECT_TRUE(game.Get<AudioSource>("music").mute);
  game.Tap("unlockLevels");
  EXPECT_EQ(GameManager::MaxUnlockedLevel(), 46);
  game.Tap("addCoins");
  EXPECT_GE(GameManager::Coins(), 50'000);

  game.Tap("resetGame");
  // Starting again shows that the stored progress went too: the player is taken to level 1 like a
  // newcomer.
  game.Restart();
  game.Launch();
  game.RunUntilScene("Plain");
  EXPECT_EQ(GameManager::CurrentLevel(), 1);
  EXPECT_EQ(GameManager::Coins(), 0);
}

TEST(DebugPanel, StaysShutWhileNoPasswordIsSet) {
  FlowGame game;
  game.LaunchInto("Lobby");
  TapWithTwoFingers(game, 8);
  Type(game, "a");
  // Deleting the letter leaves an empty field, which must not match a password that is not set.
  Service<Input>().Backspace();
  game.Step();
  EXPECT_FALSE(game.IsShown("cheats"));

  game.Tap("pwPanel/closeButton");
  EXPECT_TRUE(game.CanTap("startButton"));
}

}  // namespace
}  // namespace penny
