#pragma once

#include "platform/scene/component.h"
#include "services/reward_type.h"

namespace penny {

class FullScreenAd;

/// Places the game's ads, keeps the next ones loaded, and hands out the rewards of videos.
class AdsManager final : public Component {
 public:
  static inline Handle<AdsManager> instance;

  // Once, when the ad SDK reports that it is initialised.
  void InitializeBannerAds();
  void InitializeInterstitialAds();
  void InitializeRewardedAds();

  /// Does nothing unless one is loaded and enough time has passed since the last ad.
  void ShowInterstitial();

  /// Shows a video if one is loaded. Its reward goes to the latest request.
  void ShowRewardedAd(RewardType type);
  /// `callback` runs after the reward has been dispatched, unless `requester` is gone by then.
  void ShowRewardedAd(RewardType type, const Trackable* requester, Callback callback);

  void ShowBanner();
  void HideBanner();
  /// The cross-promotion rectangle.
  void ShowMrec();
  void HideMrec();
  bool IsMrecShown() const { return mrecShown_; }

 private:
  void OnCreate() override;

  /// Loads now, after each use, and with a growing wait after each failure.
  void KeepLoaded(FullScreenAd& ad, void (*load)());
  static void LoadInterstitial();
  static void LoadRewardedAd();
  void OnRewardGranted();
  /// False when nothing is left to take the reward.
  bool DispatchReward() const;

  RewardType type_ = RewardType::currency_multiplier;
  Handle<const Trackable> requester_;
  Callback rewardedCallback_;
  /// Load failures in a row, of either format.
  int retryAttempt_ = 0;
  bool mrecShown_ = false;
};

}  // namespace penny
