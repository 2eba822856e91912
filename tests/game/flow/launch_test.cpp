/*
 * Tests what a launch does for newcomers and returning players: which scene it ends in, what it
 * stores, and which analytics events it sends. Tests write to Prefs before launching to pose as a
 * player with a past, or use Relaunch to carry stored values into a second session.
 */
#include "game/flow/flow_fixture.h"
#include "platform/scene/world.h"

namespace penny {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

TEST(Launch, TakesANewcomerFromTheSplashIntoTheFirstLevel) {
  FlowGame game;
  game.Launch();
  EXPECT_EQ(game.SceneName(), "Splash");
  game.RunUntilScene("Plain");

  EXPECT_THAT(game.Events(), ElementsAre("Level Started: 1"));
  EXPECT_EQ(Prefs::GetInt("SessionCount"), 1);
  EXPECT_EQ(Prefs::GetString("first_open_date"), "06/15/2025");
  EXPECT_EQ(Prefs::GetInt("sound_toggle"), 1);
  EXPECT_EQ(Prefs::GetInt("haptic_toggle"), 1);
  EXPECT_FALSE(game.IsCrossPromotionShown());
  EXPECT_THAT(game.Errors(), IsEmpty());
}

TEST(Launch, KeepsTheProgressAndWaitsInTheLobbyTheNextTime) {
  FlowGame game;
  Prefs::SetInt("Rated", 1);
  game.Launch();
  game.Win();
  // Changed in memory alone, so the relaunch has to bring back 15.
  GameManager::Tuning().interstitial_timer = 99;

  game.Relaunch();
  game.Run(2s);
  EXPECT_EQ(game.SceneName(), "Lobby");
  EXPECT_EQ(game.TextOf("startManager/txtCoins"), "50");
  EXPECT_EQ(Prefs::GetInt("SessionCount"), 2);
  EXPECT_EQ(GameManager::Tuning().interstitial_timer, 15);
  EXPECT_TRUE(game.IsCrossPromotionShown());

  game.Tap("startButton");
  game.Step();
  // The first tap has started the load, so a second one cannot start the level twice.
  EXPECT_FALSE(game.CanTap("startButton")) << "the cover takes a second tap";
  EXPECT_THAT(game.Events(), ElementsAre("Level Started: 2"));
}

TEST(Launch, AVisitToTheLobbyIsNoNewSession) {
  FlowGame game;
  game.StartLevel(2, 2);
  const Handle<GameManager> manager = GameManager::Instance;
  const int sessions = GameManager::SessionCount();
  game.Win();
  game.Tap("btnBack");
  game.RunUntilScene("Lobby");

  EXPECT_EQ(GameManager::Instance, manager);
  // The lobby was loaded a second time, yet the manager from before is still the only one in the
  // tree.
  EXPECT_EQ(Service<World>().Root().FindAllInChildren<GameManager>().size(), 1);
  EXPECT_EQ(GameManager::SessionCount(), sessions);
  EXPECT_FALSE(game.IsShown("levelDisplay"));
}

TEST(Launch, ReportsRetentionByCalendarDays) {
  struct Case {
    std::string firstOpen;  // today is 06/15/2025
    std::vector<std::string> events;
  };
  // Whole days count: 06/12 is three days back and earns d3, 06/09 is six and adds nothing, 06/08
  // is seven and earns d7 too. Future, impossible and unreadable dates report nothing.
  const Case cases[] = {
      {"06/13/2025", {}},
      {"06/12/2025", {"d3_retained"}},
      {"06/09/2025", {"d3_retained"}},
      {"06/08/2025", {"d3_retained", "d7_retained"}},
      {"12/31/2024", {"d3_retained", "d7_retained"}},
      {"07/01/2025", {}},
      {"", {}},
      {"02/30/2025", {}},
      {"last spring", {}},
  };
  for (const auto& [firstOpen, events] : cases) {
    SCOPED_TRACE(firstOpen);
    FlowGame game;
    // Four earlier sessions make this a returning player; the relaunch counts the fifth.
    Prefs::SetInt("SessionCount", 4);
    Prefs::SetString("first_open_date", firstOpen);
    game.Relaunch();
    game.Step();
    EXPECT_THAT(game.Events(), ElementsAreArray(events));
    EXPECT_EQ(GameManager::SessionCount(), 5);
  }
}

TEST(Launch, AnUnreadableAdStampCountsAsNever) {
  const FlowGame game;
  // No text, a word, a number too large for 64 bits, and the lowest 64-bit value, which would
  // overflow when subtracted from the present time.
  for (const char* stamp : {"", "soon", "99999999999999999999999", "-9223372036854775808"}) {
    Prefs::SetString("LastInterstitialSeconds", stamp);
    Prefs::SetString("LastRewardedSeconds", stamp);
    EXPECT_TRUE(GameManager::IsInterstitialAvailable()) << stamp;
  }
}

}  // namespace
}  // namespace penny
