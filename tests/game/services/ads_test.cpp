/*
 * Plays interstitials, rewarded videos, the banner and the promotion rectangle through the running
 * game and checks when they appear and what they pay. A test prepares settings and prefs, starts
 * the game, asks `AdsManager` for an ad or brings the level to a moment that shows one, and then
 * moves the harness clock. Outcomes are read from `rewards`, `PlayerStats`, the journals and
 * `Level().calls`, which a dispatched reward fills.
 */
#include "core/game_manager.h"
#include "core/level/pick_gate.h"
#include "core/level_end_screen.h"
#include "platform/audio/audio_listener.h"
#include "platform/scene/scenes.h"
#include "platform/sdk/ad_mediation.h"
#include "platform/store/prefs.h"
#include "platform/ui/button.h"
#include "platform/ui/hit_test.h"
#include "services/ads_manager.h"
#include "services/player_stats.h"
#include "services_fixture.h"

namespace penny {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pointwise;

// The fixture is `Trackable` so that it can stand as the owner of its own requests and
// subscriptions.
class AdsTest : public ServicesTest, public Trackable {
 protected:
  static AdsManager& Ads() { return *AdsManager::instance; }
  static AdMediation& Sdk() { return Service<AdMediation>(); }
  static LevelEndScreen& EndScreen() { return *GameManager::Instance->globalUI->levelEndScreen; }

  void RequestVideo(RewardType type = RewardType::currency) {
    Ads().ShowRewardedAd(type, this, [this] { ++rewards; });
  }

  int rewards = 0;
};

TEST_F(AdsTest, InterstitialGatesFollowTheLevelAndTheRemoteValues) {
  enum Moment { MidLevel, LastScene, EndOpens, EndIsLeft };
  // Mid-level the level must exceed the minimum, which is 1 unless a row sets it: 2 passes, but 5
  // against 5 does not. When the end screen opens, reaching the minimum is enough, but only with
  // `interstitial_endoflevel` at 0; otherwise the ad comes when that screen is left.
  const struct {
    Moment moment;
    int maxUnlockedLevel;
    const char* remote;
    bool shown;
  } cases[] = {
      {MidLevel, 1, "{}", false},
      {MidLevel, 2, "{}", true},
      {MidLevel, 9, "{inter_midlevel: 0}", false},
      {MidLevel, 5, "{min_level_interstitial: 5}", false},
      {LastScene, 9, "{}", false},
      {EndOpens, 9, "{}", false},
      {EndOpens, 5, "{interstitial_endoflevel: 0, min_level_interstitial: 5}", true},
      {EndOpens, 4, "{interstitial_endoflevel: 0, min_level_interstitial: 5}", false},
      {EndIsLeft, 1, "{}", false},
      {EndIsLeft, 2, "{}", true},
      {EndIsLeft, 9, "{interstitial_endoflevel: 0}", false},
  };
  for (const auto& [moment, maxUnlockedLevel, remote, shown] : cases) {
    SCOPED_TRACE(testing::Message() << "moment " << moment << ", level " << maxUnlockedLevel << ", " << remote);
    // Wipes the prefs and earlier overrides, so it must come before `Set` and `SetInt`.
    Reinstall();
    Set(std::string("remote: ") + remote);
    Prefs::SetInt("MaxUnlockedLevel", maxUnlockedLevel);
    Start("VideoLevel");

    if (moment == MidLevel || moment == LastScene) VideoLevel::MarkRight(moment == MidLevel ? 0 : 1);
    if (moment == EndOpens) EndScreen().Success(1);
    if (moment == EndIsLeft) EndScreen().OnClickRetry(0);
    EXPECT_EQ(game.RunUntil(Harness::IsAdShowing, 3s), shown);
  }
}

TEST_F(AdsTest, InterstitialsKeepTheirDistanceFromTheLastAd) {
  // Each pair of rows sits on either side of a limit: 15 s after an interstitial, 10 s after a
  // video.
  const struct {
    bool afterVideo;
    Seconds wait;
    bool shown;
  } cases[] = {{false, 14.9s, false}, {false, 15s, true}, {true, 9.9s, false}, {true, 10s, true}};
  for (const auto& [afterVideo, wait, shown] : cases) {
    SCOPED_TRACE(wait.count());
    Reinstall();
    Start();
    afterVideo ? RequestVideo() : Ads().ShowInterstitial();
    ASSERT_TRUE(game.FinishAd());
    game.Step();
    game.SkipClock(wait);
    Ads().ShowInterstitial();
    EXPECT_EQ(Harness::IsAdShowing(), shown);
  }
}

TEST_F(AdsTest, AnInterstitialCanBeClosedAfterTwoSeconds) {
  Start();
  Ads().ShowInterstitial();
  game.Run(1.9s);
  EXPECT_FALSE(Harness::CanTap("closeAd"));
  game.Tap("closeAd", 0.2s);
  game.Run(0.1s);
  EXPECT_FALSE(Harness::IsAdShowing());
  EXPECT_EQ(PlayerStats::InterWatched(), 1);
}

TEST_F(AdsTest, FailedLoadsBackOffUpTo64SecondsAndASuccessOfEitherFormatResetsTheWait) {
  Set("ads.interstitial.noFill: true");
  Start();
  std::vector<double> waits;
  double last = 0;
  Sdk().Interstitial().loadFailed.Subscribe(this,
                                            [&] { waits.push_back(Time::Now() - std::exchange(last, Time::Now())); });
  // The first entry is measured from 0 and not from a failure, so it is dropped, while `last`
  // keeps that failure's time.
  ASSERT_TRUE(game.RunUntil([&] { return waits.size() == 1; }));
  waits.clear();

  ASSERT_TRUE(game.RunUntil([&] { return waits.size() == 7; }, 200s));
  RequestVideo();
  game.FinishAd();
  // The wait already running still ends after 64 s; only the one after it starts again at 2 s,
  // because a video has loaded meanwhile.
  ASSERT_TRUE(game.RunUntil([&] { return waits.size() == 9; }, 100s));
  EXPECT_THAT(waits, Pointwise(DoubleNear(0.1), {2, 4, 8, 16, 32, 64, 64, 64, 2}));
}

TEST_F(AdsTest, AVideoThatIsMissingOrFailsToShowPaysNothingAndTheNextOneLoads) {
  Set("ads.rewarded: {loadFailures: 1, displayFailures: 1}");
  Start();
  RequestVideo();
  EXPECT_FALSE(game.FinishAd());
  // The first load failed, so the request above found no video. These 2 s let the retry load one,
  // which then fails to show.
  game.Run(2s);
  RequestVideo();
  EXPECT_FALSE(game.FinishAd());
  EXPECT_EQ(rewards, 0);

  RequestVideo();
  EXPECT_TRUE(game.FinishAd());
  EXPECT_EQ(rewards, 1);
  EXPECT_EQ(Recorded("events", "rv_click").size(), 3);
  EXPECT_EQ(Recorded("events", "rv_start").size(), 1);
}

TEST_F(AdsTest, AVideoPaysAfterFiveRealSecondsAndNotWhenClosedEarly) {
  Start();
  // At this scale 5 real seconds are 0.005 s of game time, so a countdown in game time could not
  // finish in this test.
  Time::SetScale(0.001F);
  RequestVideo();
  EXPECT_THAT(Recorded("events", "rv_start"), IsEmpty()) << "events must not arrive inside the call";
  game.Run(4.8s);
  game.Tap("closeAd");
  game.Run(1s);
  EXPECT_EQ(rewards, 0);
  EXPECT_EQ(PlayerStats::RVWatched(), 0);

  RequestVideo();
  game.Tap("adLink");
  game.Run(4.9s);
  EXPECT_EQ(rewards, 0);
  game.Run(0.2s);
  EXPECT_EQ(rewards, 1);
  EXPECT_EQ(PlayerStats::RVClicked(), 1);
  EXPECT_EQ(Time::Scale(), 0.001F);
}

TEST_F(AdsTest, TheGameStandsStillBehindAVideoAndTheContinueOfferDoesNotRunOut) {
  Start("VideoLevel");
  Level().ShowContinue();
  game.Run(3s);
  game.Tap("btnRewardedContinue");
  const double gameTime = Time::Now();
  game.Run(4s);
  EXPECT_EQ(Time::Now(), gameTime);
  EXPECT_TRUE(AudioListener::IsPaused());
  for (const Tappable& tappable : AllTappable()) {
    EXPECT_THAT(tappable.area->node->Path(), testing::HasSubstr("fullScreenAd"));
  }

  game.FinishAd();
  game.Run(2s);
  EXPECT_FALSE(AudioListener::IsPaused());
  EXPECT_THAT(Level().calls, ElementsAre("Previous"));
}

TEST_F(AdsTest, TheRewardIsDispatchedBeforeTheCallbackOfTheLatestRequest) {
  Start("VideoLevel");
  RequestVideo();
  // Replaces the type as well as the callback of the request above: the one video pays `skip`,
  // which reaches `VideoRewardChoice` first, and the earlier callback is dropped.
  Ads().ShowRewardedAd(RewardType::skip, this, [] { Level().calls.emplace_back("latest"); });
  game.FinishAd();
  EXPECT_THAT(Level().calls, ElementsAre("VideoRewardChoice", "latest"));
  EXPECT_EQ(rewards, 0);
}

TEST_F(AdsTest, ARewardThatNobodyWaitsForIsCountedAndDoesNothingMore) {
  Start("VideoLevel");
  game.Pick("0");
  ASSERT_TRUE(Service<PickGate>().Claim()) << "the offer closes behind the video";
  game.FinishAd();
  EXPECT_THAT(Level().calls, IsEmpty());

  game.Step();
  Ads().ShowRewardedAd(RewardType::skip);
  // The new level is of the same class and would record a reward handed to it, so the empty list
  // proves that none was.
  Service<Scenes>().Load("PremiumVideoLevel");
  game.FinishAd();
  EXPECT_THAT(Level().calls, IsEmpty()) << "another level's reward";

  game.Step();
  // The level owns this request although the callback captures the fixture: once the Lobby has
  // replaced the level, the callback is not run.
  Ads().ShowRewardedAd(RewardType::currency, &Level(), [this] { ++rewards; });
  Service<Scenes>().Load("Lobby");
  game.FinishAd();

  game.Step();
  // The owner is alive this time, but in the Lobby a `skip` reward has no level to go to, so the
  // callback is not run either.
  RequestVideo(RewardType::skip);
  game.FinishAd();
  EXPECT_EQ(rewards, 0);
  EXPECT_EQ(PlayerStats::RVWatched(), 4);
}

TEST_F(AdsTest, AReloadedLobbyKeepsTheLiveServicesAndSubscribesNothingTwice) {
  Start();
  const AdsManager* first = &Ads();
  GameManager::Instance->LoadLobby();
  game.Run(2s);
  EXPECT_EQ(&Ads(), first);

  RequestVideo();
  game.FinishAd();
  EXPECT_EQ(rewards, 1);
  EXPECT_EQ(Recorded("events", "app_activated").size(), 1);
  EXPECT_EQ(Recorded("attribution", "session_started").size(), 1);
}

TEST_F(AdsTest, TheBannerAndTheRectangleReportClicksAndCoverNoControl) {
  // Walks the screen in steps of 20 and asks, wherever the ad is the topmost hit, which button a
  // tap would reach without it.
  const auto expectNoControlCovered = [] {
    for (const char* name : {"banner", "promotion"}) {
      auto& ad = Harness::Get<TapArea>(name);
      ASSERT_TRUE(ad.node->IsActive()) << name;
      for (Vec2 point = -kScreenSize / 2.F; point.y < kScreenSize.y / 2; point.y += 20) {
        for (point.x = -kScreenSize.x / 2; point.x < kScreenSize.x / 2; point.x += 20) {
          if (HitTest(point) != &ad) continue;
          // The ad is switched off for a single query and back on before the assertion, which may
          // leave the lambda early.
          ad.enabled = false;
          const auto* below = dynamic_cast<const Button*>(HitTest(point));
          ad.enabled = true;
          ASSERT_EQ(below, nullptr) << name << " covers " << below->node->Path();
        }
      }
    }
  };
  Prefs::SetInt("Rated", 1);
  Start();
  expectNoControlCovered();
  game.Tap("banner");
  game.Tap("promotion");
  EXPECT_THAT(Recorded("ads", "clicked"), ElementsAre("clicked {format: banner}", "clicked {format: cross_promotion}"));

  game.Tap("startButton");
  game.RunUntilScene("VideoLevel");
  Level().Success();
  ASSERT_TRUE(game.RunUntil([] { return Harness::CanTap("btnNext"); }));
  expectNoControlCovered();
}

TEST_F(AdsTest, WithoutThePlugInThereIsNoRectangle) {
  Set("ads.crossPromotion: false");
  Start();
  Ads().HideMrec();
  Ads().ShowMrec();
  EXPECT_FALSE(Harness::IsShown("promotion"));
}

}  // namespace
}  // namespace penny
