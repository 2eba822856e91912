/*
 * Wires up the settings panel on its first frame: the switches take their state from the stored
 * player options and write changes back, and the other buttons open the consent page, web
 * addresses or close the panel. Which buttons are visible is also decided then, and not again on a
 * later opening.
 */
#include "core/custom_toggle.h"
#include "core/game_manager.h"
#include "core/player_options.h"
#include "platform/device/device.h"
#include "platform/scene/registry.h"
#include "platform/sdk/ad_mediation.h"
#include "platform/settings/settings.h"
#include "platform/ui/button.h"
#include "services/ads_manager.h"
#include "services/consent_settings.h"

namespace penny {
namespace {

/// The settings panel: the sound and haptics switches, the way back to the consent dialog, and links.
class SettingsManager final : public Component {
 public:
  SettingsManager() { Expose("OpenURL", &SettingsManager::OpenURL); }

  void OpenURL(const std::string& url) { Device::OpenURL(url); }

 private:
  static constexpr int kConsentChoicesPage = 3;

  Ref<CustomToggle> soundToggle{this, "soundToggle"};
  Ref<CustomToggle> hapticToggle{this, "hapticToggle"};
  Ref<Button> privacyButton{this, "privacyButton"};
  Ref<Button> closeButton{this, "closeButton"};
  /// Each is named after the setting under `links` that holds its address.
  Refs<Button> links{this, "links"};

  void OnFirstFrame() override {
    // The stored values go in before the subscriptions, so that setting up the switches cannot
    // write back to the options.
    soundToggle->SetValue(PlayerOptions::Sound());
    hapticToggle->SetValue(PlayerOptions::Haptics());
    soundToggle->toggled.Subscribe(this, PlayerOptions::SetSound);
    hapticToggle->toggled.Subscribe(this, PlayerOptions::SetHaptics);

    const auto& mediation = Service<AdMediation>();
    // The configuration is read only once mediation is initialized; until then the button stays
    // hidden.
    privacyButton->node->SetActive(mediation.IsInitialized() &&
                                   mediation.Configuration().consentDialogState == ConsentDialogState::Applies);
    privacyButton->clicked.Subscribe(
        this, [] { GameManager::Instance->globalUI->consentSettings->ShowPage(kConsentChoicesPage); });

    for (const auto& link : links) {
      // A button whose node is named "terms" reads the setting "links.terms". If that is empty,
      // the button is hidden.
      const std::string url = Service<Settings>().Text("links." + link->node->name);
      link->node->SetActive(!url.empty());
      link->clicked.Subscribe(this, [this, url] { OpenURL(url); });
    }

    closeButton->clicked.Subscribe(this, [this] {
      AdsManager::instance->ShowMrec();
      node->SetActive(false);
    });
  }
};

REGISTER_COMPONENT(SettingsManager);

}  // namespace
}  // namespace penny
