#include "platform/offline/offline_sdks.h"

#include "platform/offline/offline_analytics.h"
#include "platform/offline/offline_mediation.h"
#include "platform/offline/offline_settings.h"
#include "platform/scene/builder.h"

namespace penny {

void ProvideOfflineSdks() {
  Service<SdkKeys>() = ReadSdkKeys();
  // These are read where they are used, but a bad one should stop the start and not a game in progress.
  ReadAdFaults("interstitial");
  ReadAdFaults("rewarded");
  ReadConsentDialogState();
  ReadStartUpDelay();

  Services& services = *Services::Current();
  services.Provide<AdMediation>(Service<OfflineMediation>());
  services.Provide<SocialEvents>(Service<OfflineSocialEvents>());
  services.Provide<Attribution>(Service<OfflineAttribution>());
  services.Provide<AnalyticsSwitch>(Service<OfflineAnalyticsSwitch>());

  // Ahead of the first scene, whose load then rasterises their art.
  Instantiate("ads/layer");
}

}  // namespace penny
