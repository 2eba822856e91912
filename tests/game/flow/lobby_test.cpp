/*
 * Tests the lobby: the level list, the hints that appear once there are coins to spend, and the
 * settings panel. Several tests relaunch the game to tell what is stored from what lasts for one
 * visit.
 */
#include "game/flow/flow_fixture.h"
#include "platform/audio/audio_listener.h"

namespace penny {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(LevelList, PlaysAnyThatIsUnlocked) {
  FlowGame game;
  GameManager::SetMaxUnlockedLevel(5);
  game.LaunchInto("Lobby");
  game.Tap("levelsButton");
  // With 5 unlocked, level 4 is ticked as done, 5 is open with neither sign, and 20 is locked. The
  // series ends at 20, so there is no entry 21.
  EXPECT_TRUE(game.IsShown("level4/check"));
  EXPECT_FALSE(game.IsShown("level5/check") || game.IsShown("level5/padlock"));
  EXPECT_TRUE(game.IsShown("level20/padlock"));
  EXPECT_EQ(game.Find("level21"), nullptr);

  // Level 6 is locked, so the tap starts nothing and sends no event.
  game.Tap("level6/btn");
  EXPECT_THAT(game.Events(), IsEmpty());
  game.Tap("level4/btn");
  game.RunUntilScene("Teaser");
  EXPECT_THAT(game.Events(), ElementsAre("Level Started: 4"));
}

TEST(LobbyHints, PennySpeaksUpEachVisitButTheHandsShowOnce) {
  FlowGame game;
  game.LaunchInto("Lobby");
  game.Run(0.1s);
  EXPECT_FALSE(game.IsShown("decorationsBadge") || game.IsShown("decoSpeech") || game.IsShown("petsBadge"));

  // Set before the relaunch, because the hints are expected as the lobby opens.
  GameManager::SetCoins(5000);
  game.Relaunch();
  game.Run(0.1s);
  for (const char* hint : {"decorationsBadge", "petsBadge", "decoSpeech", "roomFinger", "petsFinger"}) {
    EXPECT_TRUE(game.IsShown(hint)) << hint;
  }
  // One tap puts away the speech and both hands; on the next visit the speech returns without the
  // room's hand.
  game.Tap("roomButton");
  EXPECT_FALSE(game.IsShown("decoSpeech") || game.IsShown("roomFinger") || game.IsShown("petsFinger"));

  game.Relaunch();
  game.Run(0.1s);
  EXPECT_TRUE(game.IsShown("decoSpeech"));
  EXPECT_FALSE(game.IsShown("roomFinger"));
}

TEST(SettingsPanel, TheSwitchesActAtOnceAndLast) {
  FlowGame game;
  game.LaunchInto("Lobby");
  game.Tap("settingsButton");
  game.Tap("soundToggle");
  EXPECT_EQ(AudioListener::Volume(), 0);
  EXPECT_TRUE(Haptics::IsEnabled());
  game.Tap("hapticToggle");
  EXPECT_FALSE(Haptics::IsEnabled());

  game.Relaunch();
  // Both switches were stored, and the new launch applies them before the settings are opened.
  EXPECT_EQ(AudioListener::Volume(), 0);
  EXPECT_FALSE(Haptics::IsEnabled());
  game.Tap("settingsButton");
  // Left of the middle is the off position.
  EXPECT_LT(game.Get("soundToggle/handle").localPosition.x, 0);
  game.Tap("soundToggle");
  EXPECT_EQ(AudioListener::Volume(), 1);

  EXPECT_FALSE(game.IsShown("privacyButton") || game.IsShown("privacyPolicy")) << "neither has anything to open";
  game.Tap("settingsPanel/closeButton");
  EXPECT_TRUE(game.CanTap("startButton"));
}

TEST(SettingsPanel, LeadsToTheLinksAndBackToTheConsentChoices) {
  // The privacy button needs consent to apply; without this setting it stays hidden, as the test
  // before shows.
  FlowGame game("ads.consent: applies\nlinks.terms: https://example.invalid/terms");
  Prefs::SetInt("show_consent_header", -1);
  game.LaunchInto("Lobby");
  game.Run(1s);
  game.Tap("settingsButton");
  game.Tap("terms");
  EXPECT_THAT(game.OpenedLinks(), ElementsAre("https://example.invalid/terms"));
  game.Tap("privacyButton");
  EXPECT_TRUE(game.IsShown("adsChoice"));
}

}  // namespace
}  // namespace penny
