/*
 * Shows the rating request and closes it again by either button or on the return to the app. All
 * of these end in Hide, which brings the ad back and thanks the player.
 */
#include "core/rate_screen.h"

#include "core/game_manager.h"
#include "core/text/strings.h"
#include "core/toast.h"
#include "platform/device/device.h"
#include "platform/engine.h"
#include "platform/scene/registry.h"
#include "platform/settings/settings.h"
#include "platform/store/prefs.h"
#include "platform/tween/tween.h"
#include "services/ads_manager.h"

namespace penny {

void RateScreen::OnCreate() {
  btnRate->clicked.Subscribe(this, Call(&RateScreen::Rate));
  btnClose->clicked.Subscribe(this, Call(&RateScreen::Hide));
  // Late in the frame, so that the rectangle which the win panel puts up does not show even once.
  Service<FramePhases>().animate.Subscribe(this, [this] {
    if (node->IsActive()) AdsManager::instance->HideMrec();
  });
}

void RateScreen::Show() {
  // Stored on showing, so a player who closes the screen without rating counts as well.
  Prefs::SetInt("Rated", 1);
  node->SetActive(true);
  tween::Fade(layout, 1, 0.4s).InRealTime();
}

void RateScreen::Hide() {
  AdsManager::instance->ShowMrec();
  GameManager::Instance->globalUI->toastManager->ShowToast(Strings::Get("RATE_THANKS"));
  // The frame handler hides the ad as long as the node is active, so the ad shown above stays only
  // because the node goes inactive here.
  node->SetActive(false);
}

void RateScreen::Rate() {
  Device::OpenURL("market://details?id=" + Service<Settings>().Text("store.packageId"));
  Hide();
}

void RateScreen::OnApplicationPause(bool paused) {
  if (!paused) Hide();
}

REGISTER_COMPONENT(RateScreen);

}  // namespace penny
