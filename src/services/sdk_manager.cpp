/*
 * Starts the SDKs when the component is created and ties the social SDK back to the game: one
 * callback reports the activation once that SDK is initialised, the other stops game time while
 * the game is hidden.
 */
#include "services/sdk_manager.h"

#include "platform/base/log.h"
#include "platform/scene/registry.h"
#include "platform/scene/world.h"
#include "platform/sdk/ad_mediation.h"
#include "platform/sdk/attribution.h"
#include "platform/sdk/sdk_keys.h"
#include "platform/sdk/social_events.h"

namespace penny {

REGISTER_COMPONENT(SdkManager);

void SdkManager::OnCreate() {
  // A copy that does not become the instance leaves here, before it can start anything a second
  // time.
  if (!BecomeTheInstance(this, Instance)) return;
  if (CrossPromotion* plugIn = Service<AdMediation>().CrossPromo()) plugIn->Initialize();
  InitSocial();
  InitAttribution(Service<SdkKeys>().attributionAppToken);
}

void SdkManager::InitSocial() {
  if (auto& social = Service<SocialEvents>(); social.IsInitialized()) {
    social.ReportActivation();
  } else {
    // The SDK is not ready for the report yet, so InitCallback makes it when the initialisation is
    // over.
    social.Initialize(InitCallback, OnHideGame);
  }
}

void SdkManager::InitAttribution(const std::string& attributionAppToken) {
  Service<Attribution>().Start({.appToken = attributionAppToken,
                                .environment = Attribution::Environment::Production,
                                .logLevel = LogLevel::Info,
                                .sendInBackground = true});
}

void SdkManager::InitCallback() {
  if (auto& social = Service<SocialEvents>(); social.IsInitialized()) {
    social.ReportActivation();
  } else {
    Log::Info("the social SDK failed to initialise");
  }
}

void SdkManager::OnHideGame(bool isGameShown) { Time::SetScale(isGameShown ? 1 : 0); }

}  // namespace penny
