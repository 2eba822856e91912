/*
 * Checks what the game reports to its two event journals, "events" and "attribution", and how
 * `Journal` itself writes to disk. Events are provoked by playing, by calling `AnalyticsExtension`
 * directly or by raising the counts in `PlayerStats`, and are then read back as short texts
 * through `Recorded`. Where quotes or escapes matter, `Raw` is used, because `Recorded` strips
 * every quotation mark.
 */
#include <filesystem>

#include "core/game_manager.h"
#include "platform/offline/journal.h"
#include "platform/sdk/sdk_keys.h"
#include "platform/store/prefs.h"
#include "services/analytics_extension.h"
#include "services/player_stats.h"
#include "services_fixture.h"

namespace penny {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class AnalyticsTest : public ServicesTest {
 protected:
  // In an ordinary level, failures and retries are logged one higher than the index passed here,
  // so 1 becomes "7 - 2" and 0 becomes "7 - 1", while the completed scene keeps its 2. In a
  // premium story all three stay as passed.
  static void LogEveryLevelEvent() {
    AnalyticsExtension::LogSubLevelCompleted(2);
    AnalyticsExtension::LogLevelFailed(1);
    AnalyticsExtension::LogLevelRetry(0);
    AnalyticsExtension::LogCurrecySpent("sofa3");
  }
};

TEST_F(AnalyticsTest, LevelEventsCarryTheLevelAndTheScene) {
  Prefs::SetInt("MaxUnlockedLevel", 7);
  Start();
  game.Tap("startButton");
  game.Pick("0");
  game.FinishAd();
  LogEveryLevelEvent();
  // The fragment leaves out the first letter so that it matches both "Level" and "level".
  EXPECT_THAT(Recorded("events", "evel"),
              ElementsAre("Level Started {Level: 7}", "rv_click {level: 7, placement_name: skip}",
                          "rv_start {level: 7, placement_name: skip}", "rv_complete {level: 7, placement_name: skip}",
                          "Level Completed {Level: 7 - 2}", "Level Failed {Level: 7 - 2}", "Level Retry {Level: 7 - 1}",
                          "currency_spent {level: 7, item: sofa3}"));

  Prefs::SetInt("AllLevelsComplete", 1);
  Prefs::SetInt("LevelProgress", 41);
  AnalyticsExtension::LogLevelCompleted();
  // Once all levels are complete, the number comes from `LevelProgress`, and it is written as a
  // JSON number without quotes.
  EXPECT_THAT(Raw("events.jsonl"), HasSubstr(R"("event": "Level Completed", "parameters": {"Level": 41}})"));
}

TEST_F(AnalyticsTest, APremiumStoryIsNamedAfterTheLevelThatLedToIt) {
  Prefs::SetInt("MaxUnlockedLevel", 15);
  Start("PremiumVideoLevel");
  // Scene index 2 gives the suffix "P3". The story is named after level 14, one below the unlocked
  // 15, except in `currency_spent`, which keeps 15.
  VIPLevel story{.currentScene = 2};
  GameManager::Instance->currentVIPLevel = &story;
  LogEveryLevelEvent();
  AnalyticsExtension::LogRVClicked("revive");
  EXPECT_THAT(Recorded("events", "P3"),
              ElementsAre("Level Completed {Level: 14P3 - 2}", "Level Failed {Level: 14P3 - 1}",
                          "Level Retry {Level: 14P3 - 0}", "currency_spent {level: 15P3, item: sofa3}",
                          "rv_click {level: 14P3, placement_name: revive}"));
}

TEST_F(AnalyticsTest, MilestonesGoToBothSdksAsTheirCountsAreReached) {
  Start();
  for (int count = 1; count <= 30; ++count) {
    PlayerStats::SetInterWatched(PlayerStats::InterWatched() + 1);
    PlayerStats::SetRVWatched(PlayerStats::RVWatched() + 1);
    PlayerStats::SetRVClicked(PlayerStats::RVClicked() + 1);
    AnalyticsExtension::LogLevelAchieved(count);
  }
  AnalyticsExtension::LogAllLevelsComplete();
  for (const char* journal : {"events", "attribution"}) {
    // The wildcard stands for the entry that the launch itself writes. After it the order follows
    // the counts, and 30 adds no milestone of its own.
    EXPECT_THAT(Recorded(journal), ElementsAre(testing::_, "watch_rewarded_5", "click_reward_5", "watch_inter_10",
                                               "level_achieved_10", "watch_rewarded_15", "click_reward_15",
                                               "level_achieved_20", "watch_inter_25", "completed_all_levels"));
  }
  for (const auto& [milestone, token] : Service<SdkKeys>().eventTokens) {
    EXPECT_THAT(Raw("attribution.jsonl"), Not(HasSubstr(token)));
  }
}

TEST_F(AnalyticsTest, RetentionIsReportedOnceAcrossRestartsAndADroppedEventIsNotSentLater) {
  game.LaunchInto("Lobby");
  const auto relaunch = [this](int daysLater, const std::string& settings = "") {
    game.SkipClock(std::chrono::days(daysLater));
    Restart();
    Set(settings);
    Start();
  };
  // The launches fall on days 3, 7 and 8. On day 3 the social SDK fails, so "events" loses
  // `d3_retained` for good while "attribution" gets it; day 8 repeats nothing.
  relaunch(3, "social.startFails: true");
  EXPECT_TRUE(game.HasLogged("the social SDK failed to initialise"));
  relaunch(4);
  relaunch(1);
  EXPECT_THAT(Recorded("attribution", "retained"), ElementsAre("d3_retained", "d7_retained"));
  EXPECT_THAT(Recorded("events", "retained"), ElementsAre("d7_retained"));
}

TEST_F(AnalyticsTest, AJournalEscapesItsTextsAndStaysBounded) {
  Journal journal("test");
  journal.Append("odd", {{"text", "a\"b\\c\n"}});
  EXPECT_EQ(Raw("test.jsonl"),
            R"({"time": "2025-06-15T12:00:00", "event": "odd", "parameters": {"text": "a\"b\\c\u000a"}})"
            "\n");

  // Writes over a million characters, so the size limit is tested under load; the newest entry
  // must still be found afterwards.
  for (int i = 0; i < 1000; ++i) journal.Append("filler", {{"text", std::string(1000, 'x')}, {"number", i}});
  for (const auto& file : std::filesystem::directory_iterator(data.Path())) {
    EXPECT_LE(file.file_size(), Journal::kMaxFileBytes);
  }
  EXPECT_EQ(Recorded("test", "number: 999").size(), 1);

  journal.Erase();
  EXPECT_TRUE(std::filesystem::is_empty(data.Path()));
}

}  // namespace
}  // namespace penny
