/*
 * Connects the mediation SDK's ad events to the game. Each full-screen format is loaded ahead and
 * reloaded after use, while the manager remembers the latest reward request until the SDK reports
 * that the reward is granted. That report first updates statistics and analytics, then hands the
 * reward to the game, and last runs the requester's callback.
 */
#include "services/ads_manager.h"

#include <algorithm>

#include "core/game_manager.h"
#include "core/level/sub_level.h"
#include "core/level_end_screen.h"
#include "platform/device/clock.h"
#include "platform/scene/registry.h"
#include "platform/scene/world.h"
#include "platform/sdk/ad_mediation.h"
#include "platform/sdk/sdk_keys.h"
#include "platform/store/prefs.h"
#include "services/analytics_extension.h"
#include "services/player_stats.h"

namespace penny {
namespace {

/// The wait after a failed load doubles so many times, up to 64 s.
constexpr int kMostDoublings = 6;
constexpr CrossPromotion::Placement kMrecPlacement{.corner = {0.2F, 0.16F}, .size = {0.22F, 0.22F}, .degrees = -25};

AdMediation& Sdk() { return Service<AdMediation>(); }

void StampNow(const std::string& key) { Prefs::SetString(key, std::to_string(Service<Clock>().Ticks())); }

}  // namespace

REGISTER_COMPONENT(AdsManager);

void AdsManager::OnCreate() { BecomeTheInstance(this, instance); }

void AdsManager::InitializeBannerAds() {
  Sdk().Banner().Create(Service<SdkKeys>().bannerAdUnitId, colors::kWhite);
  ShowBanner();
}

void AdsManager::InitializeInterstitialAds() {
  FullScreenAd& ad = Sdk().Interstitial();
  // Counted and stamped when the ad closes, so the stored time marks its end.
  ad.hidden.Subscribe(this, [] {
    PlayerStats::SetInterWatched(PlayerStats::InterWatched() + 1);
    StampNow("LastInterstitialSeconds");
  });
  KeepLoaded(ad, &AdsManager::LoadInterstitial);
}

void AdsManager::InitializeRewardedAds() {
  FullScreenAd& ad = Sdk().RewardedVideo();
  // Subscribed once for all videos, so the placement is read from type_ when the event comes.
  ad.displayed.Subscribe(this, [this] { AnalyticsExtension::LogRVStarted(PlacementName(type_)); });
  ad.clicked.Subscribe(this, [] { PlayerStats::SetRVClicked(PlayerStats::RVClicked() + 1); });
  ad.rewardGranted.Subscribe(this, [this] { OnRewardGranted(); });
  KeepLoaded(ad, &AdsManager::LoadRewardedAd);
}

void AdsManager::KeepLoaded(FullScreenAd& ad, void (*load)()) {
  ad.loaded.Subscribe(this, [this] { retryAttempt_ = 0; });
  ad.loadFailed.Subscribe(this, [this, load] {
    // Successive failures wait 2, 4, 8, 16, 32 and then 64 s each time. Both formats share the
    // count, so a successful load of one also shortens the next wait of the other.
    retryAttempt_ = std::min(retryAttempt_ + 1, kMostDoublings);
    After(std::chrono::seconds(1 << retryAttempt_), load);
  });
  ad.displayFailed.Subscribe(this, load);
  ad.hidden.Subscribe(this, load);
  load();
}

void AdsManager::LoadInterstitial() { Sdk().Interstitial().Load(Service<SdkKeys>().interstitialAdUnitId); }
void AdsManager::LoadRewardedAd() { Sdk().RewardedVideo().Load(Service<SdkKeys>().rewardedAdUnitId); }

void AdsManager::ShowInterstitial() {
  if (Sdk().Interstitial().IsReady() && GameManager::IsInterstitialAvailable()) Sdk().Interstitial().Show();
}

void AdsManager::ShowRewardedAd(RewardType type) {
  // A skip is for this level, not for one that is loaded by the time of the reward.
  const Trackable* requester = this;
  // With no level the requester is null, and OnRewardGranted then gives nothing.
  if (type == RewardType::skip) requester = GameManager::CurrentLevelObject();
  ShowRewardedAd(type, requester, {});
}

void AdsManager::ShowRewardedAd(RewardType type, const Trackable* requester, Callback callback) {
  // Stored before Show, because the video's events read these fields. A new request replaces the
  // one before it, even when no video is ready.
  type_ = type;
  requester_ = requester;
  rewardedCallback_ = std::move(callback);
  // Logged before the readiness test, so clicks that lead to no video are counted as well.
  AnalyticsExtension::LogRVClicked(PlacementName(type));
  if (Sdk().RewardedVideo().IsReady()) Sdk().RewardedVideo().Show();
}

void AdsManager::OnRewardGranted() {
  // Recorded before the requester is checked: a watched video counts even if nobody is left to
  // take its reward.
  PlayerStats::SetRVWatched(PlayerStats::RVWatched() + 1);
  StampNow("LastRewardedSeconds");
  AnalyticsExtension::LogRVComplete(PlacementName(type_));

  // Copies, since whoever takes the reward may ask for the next video.
  const Handle<const Trackable> requester = requester_;
  const Callback callback = rewardedCallback_;
  if (!requester || !DispatchReward()) return;
  // Tested a second time, since dispatching the reward can itself remove the requester.
  if (requester && callback) callback();
}

bool AdsManager::DispatchReward() const {
  if (type_ == RewardType::currency_multiplier) {
    GameManager::Instance->globalUI->levelEndScreen->Add4xRewardedCoins();
  } else if (type_ == RewardType::revive) {
    GameManager::Instance->globalUI->levelEndScreen->Continue();
  } else if (type_ == RewardType::skip) {
    SubLevel* level = GameManager::CurrentLevelObject();
    // The level must accept the claim first; a refusal also keeps the callback from running.
    if (level == nullptr || !level->ClaimVideoReward()) return false;
    level->VideoRewardChoice();
  }
  // Types without a branch above also end here, and their reward is whatever the callback does.
  return true;
}

void AdsManager::ShowBanner() { Sdk().Banner().SetVisible(true); }
void AdsManager::HideBanner() { Sdk().Banner().SetVisible(false); }

void AdsManager::ShowMrec() {
  // Set even without the cross-promotion plug-in: it records what was asked for, and the consent
  // dialog reads it to restore the rectangle.
  mrecShown_ = true;
  if (CrossPromotion* plugIn = Sdk().CrossPromo()) plugIn->Show(kMrecPlacement);
}

void AdsManager::HideMrec() {
  mrecShown_ = false;
  if (CrossPromotion* plugIn = Sdk().CrossPromo()) plugIn->Hide();
}

}  // namespace penny
