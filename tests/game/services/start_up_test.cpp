/*
 * Checks the start of the services: remote values and their cache, the experiment group, the pause
 * while the social SDK covers the game, and the errors for bad settings. Most tests relaunch one
 * installation under different settings, since `Restart` drops the overrides but keeps the prefs
 * where delivered values are cached.
 */
#include "core/game_manager.h"
#include "platform/offline/offline_sdks.h"
#include "platform/scene/builder.h"
#include "platform/sdk/social_events.h"
#include "platform/store/prefs.h"
#include "services/remote_tuning.h"
#include "services_fixture.h"
#include "support/test_engine.h"

namespace penny {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

using StartUpTest = ServicesTest;

std::vector<int> TunedNumbers() {
  const TuningValues& tuning = GameManager::Tuning();
  return {tuning.interstitial_timer,      tuning.min_level_interstitial, tuning.rv_inter_delay,
          tuning.interstitial_endoflevel, tuning.inter_midlevel,         tuning.next_skin_progress_increase};
}

TEST_F(StartUpTest, DeliveredValuesAreCachedForLaunchesThatGetNone) {
  Start();
  EXPECT_THAT(TunedNumbers(), ElementsAre(15, 1, 10, 1, 1, 34));
  EXPECT_FALSE(Prefs::HasKey("maxinterstitial_timer"));

  Restart();
  // The last two values are no valid `int`, one being too large and the other a fraction, and both
  // are expected to arrive as 0.
  Set("remote: {interstitial_timer: 30, min_level_interstitial: 4, rv_inter_delay: 20, interstitial_endoflevel: 0,"
      " inter_midlevel: 99999999999, skin_progress: 25.5}");
  Start();
  EXPECT_THAT(TunedNumbers(), ElementsAre(30, 4, 20, 0, 0, 0));
  EXPECT_EQ(Prefs::GetInt("maxinterstitial_timer"), 30);

  Restart();
  Set("remote.min_level_interstitial: 6");
  Start();
  // Only the 6 is new. The rest comes from the cache, including the zeros, which must not fall
  // back to the defaults 1, 1 and 34.
  EXPECT_THAT(TunedNumbers(), ElementsAre(30, 6, 20, 0, 0, 0));
  EXPECT_THAT(Custom_Remote_AB_Test::instance->debugLogString,
              StartsWith("\nfromCache :  interstitial_timer : 30\nfromServer :  min_level_interstitial : 6\n"));
}

TEST_F(StartUpTest, ValuesApplyWhenTheSdkIsReadyOnlyAfterTheLobbyHasGone) {
  Set("{ads.startUpDelay: 3, remote.interstitial_timer: 30}");
  game.Launch();
  game.RunUntilScene("VideoLevel");
  EXPECT_EQ(GameManager::Tuning().interstitial_timer, 15);
  game.Run(3s);
  EXPECT_EQ(GameManager::Tuning().interstitial_timer, 30);
  EXPECT_TRUE(Harness::IsShown("banner"));
  EXPECT_FALSE(Harness::IsShown("promotion"));
}

TEST_F(StartUpTest, TheExperimentGroupIsLoggedOnceThereIsOneAndItCanBeSent) {
  // The first launch has no group, and the second receives B but cannot send it. The third gets no
  // value and sends the cached B, and the fourth must not send it again.
  for (const char* settings : {"", "{remote.ab_experiment_group: B, social.startFails: true}", "", ""}) {
    Restart();
    Set(settings);
    Start();
  }
  EXPECT_THAT(Recorded("events", "group"), ElementsAre("ab_experiment_group {ab_experiment_group: B}"));
}

TEST_F(StartUpTest, TheGameStandsStillWhileTheSocialSdkCoversIt) {
  // Static, so that it outlives the test body while the services still refer to it.
  static struct Covering : SocialEvents {
    // The callback's argument says whether the game is shown: false stops time and true lets it
    // run again.
    void Initialize(Callback /*onComplete*/, std::function<void(bool)> onHideGame) override { setShown = onHideGame; }
    bool IsInitialized() const override { return false; }
    void ReportActivation() override {}
    void Send(const std::string& event, const EventParameters& /*parameters*/) override { ADD_FAILURE() << event; }
    std::function<void(bool)> setShown;
  } social;
  ProvideOfflineSdks();
  // This has to follow `ProvideOfflineSdks`, to replace its social SDK, and precede `Instantiate`,
  // which leads to `Initialize`; without that call `setShown` would be empty and throw when
  // invoked.
  Services::Current()->Provide<SocialEvents>(social);
  Instantiate("services");
  social.setShown(false);
  EXPECT_EQ(Time::Scale(), 0);
  social.setShown(true);
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(StartUpTest, ABadSettingStopsTheStartWithItsLineAndKeyButNeverQuotesASecret) {
  const std::pair<std::string, std::string> cases[] = {
      {"ads.sdkKey", "secret"},
      {"ads.banner.adUnitId", "secretsecretsecr"},
      {"attribution.appToken", "secret-00000"},
      {"attribution.eventTokens.d7_retained", "secret7"},
      {"ads.consent", "maybe"},
      {"ads.startUpDelay", "-1"},
      {"ads.rewarded.loadFailures", "1.5"},
      {"ads.interstitial.displayFailures", "-2"},
  };
  for (const auto& [key, value] : cases) {
    // Drops the bad setting of the previous case, which could otherwise be the one reported.
    Restart();
    Set("\n" + key + ": " + value);
    EXPECT_THAT(ContentErrorOf(ProvideOfflineSdks), AllOf(HasSubstr(":2: "), HasSubstr(key), Not(HasSubstr("secret"))));
  }
}

}  // namespace
}  // namespace penny
