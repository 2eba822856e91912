/*
 * Backs the mediation interface with the house ads and the settings. Initialize needs a key set
 * beforehand and finishes later, in a delivery from the SDK queue. The banner and the
 * cross-promotion pass calls on only after their own Create or Initialize, and the variables read
 * as empty until Load.
 */
#include "platform/offline/offline_mediation.h"

#include <fmt/core.h>

#include "platform/base/log.h"
#include "platform/offline/house_ads.h"
#include "platform/offline/offline_settings.h"
#include "platform/offline/sdk_queue.h"
#include "platform/settings/settings.h"

namespace penny {

void OfflineBanner::Create(const std::string& /*adUnitId*/, Color background) {
  created_ = true;
  HouseAds::Get().SetBannerBackground(background);
}

void OfflineBanner::SetVisible(bool visible) {
  if (created_) HouseAds::Get().SetBannerVisible(visible);
}

void OfflineCrossPromotion::Show(const Placement& placement) {
  if (initialized_) HouseAds::Get().ShowPromotion(placement);
}

void OfflineCrossPromotion::Hide() {
  if (initialized_) HouseAds::Get().HidePromotion();
}

std::string OfflineVariables::Value(const std::string& name) const {
  // Asked for "speed", this reads the setting "remote.speed".
  return loaded_ ? Service<Settings>().Text("remote." + name) : "";
}

void OfflineMediation::Initialize() {
  if (!hasKey_) {
    Log::Error("the ad SDK cannot start without its key");
    return;
  }
  // The flag is set and its former value tested in one step, so repeated calls post nothing and
  // initialized is raised once. A call without a key returns earlier and can be repeated.
  if (std::exchange(starting_, true)) return;
  Service<SdkQueue>().Post(
      [this] {
        // Filled before the event, so that listeners already find IsInitialized true.
        configuration_ = {.consentDialogState = ReadConsentDialogState()};
        initialized.Raise(Configuration());
      },
      ReadStartUpDelay());
}

void OfflineMediation::SetUserConsent(bool consent) {
  userConsent_ = consent;
  HouseAds::Get().Record("all", consent ? "consent_given" : "consent_refused");
}

void OfflineMediation::ShowMediationDebugger() {
  const bool consentApplies = Configuration().consentDialogState == ConsentDialogState::Applies;
  // An unset consent also gives "refused" here, but the page then prints "not set" instead.
  const char* consent = userConsent_.value_or(false) ? "given" : "refused";
  HouseAds::Get().ShowDebugger(
      fmt::format("SDK: {}\nNetwork: house ads (offline)\n\n"
                  "Consent applies: {}\nConsent this launch: {}\n\n"
                  "Interstitial: {}\n\nRewarded: {}\n\nCross-promotion: {}",
                  IsInitialized() ? "initialised" : "not initialised", consentApplies ? "yes" : "no",
                  userConsent_ ? consent : "not set", interstitial_.Status(), rewarded_.Status(),
                  CrossPromo() != nullptr ? "on" : "off"));
}

CrossPromotion* OfflineMediation::CrossPromo() {
  // Asked anew at each call, so callers must be ready for null.
  return Service<Settings>().Flag("ads.crossPromotion") ? &crossPromotion_ : nullptr;
}

}  // namespace penny
