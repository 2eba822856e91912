/*
 * Declares a mediation object that holds its ads and variables by value and hands out references,
 * which are good for as long as it lives. The banner, the cross-promotion and the variables each
 * have a switch-on step of their own, which OfflineMediation::Initialize does not take for them.
 */
#pragma once

#include <optional>
#include <string>

#include "platform/offline/offline_full_screen_ad.h"
#include "platform/sdk/ad_mediation.h"

namespace penny {

class OfflineBanner final : public BannerAd {
 public:
  void Create(const std::string& adUnitId, Color background) override;
  void SetVisible(bool visible) override;

 private:
  // A SetVisible before Create is dropped, not remembered for later.
  bool created_ = false;
};

class OfflineCrossPromotion final : public CrossPromotion {
 public:
  void Initialize() override { initialized_ = true; }
  void Show(const Placement& placement) override;
  void Hide() override;

 private:
  bool initialized_ = false;
};

/// Delivers the section `remote` of the settings.
class OfflineVariables final : public RemoteVariables {
 public:
  void Load() override { loaded_ = true; }
  std::string Value(const std::string& name) const override;

 private:
  bool loaded_ = false;
};

/// Mediation with a single network: the game's own house ads.
class OfflineMediation final : public AdMediation {
 public:
  // Just the presence of a key is kept; an empty one makes Initialize log an error and stop.
  void SetSdkKey(const std::string& key) override { hasKey_ = !key.empty(); }
  void Initialize() override;
  bool IsInitialized() const override { return configuration_.has_value(); }
  AdSdkConfiguration Configuration() const override { return configuration_.value_or(AdSdkConfiguration{}); }
  void SetUserConsent(bool consent) override;
  void ShowMediationDebugger() override;

  BannerAd& Banner() override { return banner_; }
  FullScreenAd& Interstitial() override { return interstitial_; }
  FullScreenAd& RewardedVideo() override { return rewarded_; }
  RemoteVariables& Variables() override { return variables_; }
  CrossPromotion* CrossPromo() override;

 private:
  OfflineBanner banner_;
  // ProvideOfflineSdks checks the fault settings under these same two names, so a name changed
  // here alone would go unchecked until its first load.
  OfflineFullScreenAd interstitial_{AdScreen::Format::Interstitial, "interstitial"};
  OfflineFullScreenAd rewarded_{AdScreen::Format::RewardedVideo, "rewarded"};
  OfflineVariables variables_;
  OfflineCrossPromotion crossPromotion_;

  bool hasKey_ = false;
  bool starting_ = false;
  // Empty from Initialize until the queued start is delivered; starting_ covers that gap.
  std::optional<AdSdkConfiguration> configuration_;
  std::optional<bool> userConsent_;
};

}  // namespace penny
