/*
 * Wires the lobby's buttons on the first frame and keeps its purchase hints in step with what the
 * player can afford. The hints are settled in one place, SetDecorations, which runs a frame after
 * the start and again after each selection of a decoration. It asks the tiles of both shops
 * whether one can be bought, sets the two badges and shakes the matching buttons. The speech
 * bubble and fingers it may bring up stay until a shop is opened. The MREC ad shows with the lobby
 * and goes as the levels or settings panel opens.
 */
#include <algorithm>

#include "core/game_manager.h"
#include "core/level/animation_names.h"
#include "core/ui_motion.h"
#include "meta/decoration_manager.h"
#include "meta/decoration_purchase_button.h"
#include "meta/skins_manager.h"
#include "platform/scene/registry.h"
#include "platform/skeleton/skeleton.h"
#include "platform/store/prefs.h"
#include "platform/tween/tween.h"
#include "platform/ui/button.h"
#include "services/ads_manager.h"

namespace penny {
namespace {

// Collects the tiles afresh on each call, so no list of them has to be kept up to date.
std::vector<DecorationPurchaseButton*> TilesOf(const DecorationManager& shop) {
  return shop.node->FindAllInChildren<DecorationPurchaseButton>();
}

// A shop without tiles gives false, which turns its badge off.
bool HasAffordableItem(const DecorationManager& shop) {
  return std::ranges::any_of(TilesOf(shop), &DecorationPurchaseButton::Purchaseable);
}

void Nudge(NodeArg button, Seconds delay) {
  // Finishes an earlier shake first, so that the button is back at rest. A punch begun from a
  // displaced button would take that place as its rest, and the button would drift.
  tween::Complete(button);
  tween::PunchPosition(button, {30, 0, 0}, 1s).Delay(delay);
}

/// Runs the lobby: its buttons, the hints that something can be bought, and Penny's joy when it is.
class StartManager final : public Component {
  Ref<Button> startButton{this, "startButton"};
  Ref<Button> roomButton{this, "roomButton"};
  Ref<Button> petsButton{this, "petsButton"};
  Ref<Button> skinsButton{this, "skinsButton"};
  Ref<Button> levelsButton{this, "levelsButton"};
  Ref<Button> levelsHideButton{this, "levelsHideButton"};
  Ref<Button> settingsButton{this, "settingsButton"};
  Ref<Node> levelsPanel{this, "levelsPanel"};
  Ref<Node> settingsPanel{this, "settingsPanel"};
  Ref<Node> decoSpeech{this, "decoSpeech"};
  Ref<Node> decorationsBadge{this, "decorationsBadge"};
  Ref<Node> petsBadge{this, "petsBadge"};
  Ref<Node> roomFinger{this, "roomFinger"};
  Ref<Node> petsFinger{this, "petsFinger"};
  Ref<DecorationManager> decorations{this, "decorations"};
  Ref<DecorationManager> pets{this, "pets"};
  Ref<SkinsManager> skins{this, "skins"};
  Ref<Skeleton> girl{this, "girl"};

  void OnCreate() override { Time::SetTargetFrameRate(60); }

  void OnFirstFrame() override {
    Start(&StartManager::SetDefaultDecorationsDelayed);
    Pulse(startButton);

    // The level is looked up at the click, not when the handler is subscribed.
    startButton->clicked.Subscribe(this, [] { GameManager::Instance->LoadLevel(GameManager::MaxUnlockedLevel()); });
    roomButton->clicked.Subscribe(this, Call(&StartManager::OnRoomClicked));
    petsButton->clicked.Subscribe(this, Call(&StartManager::OnPetsClicked));
    skinsButton->clicked.Subscribe(this, Call(&StartManager::OnSkinsClicked));
    levelsButton->clicked.Subscribe(this, Call(&StartManager::OnLevelsClicked));
    levelsHideButton->clicked.Subscribe(this, Call(&StartManager::OnLevelsClosed));
    settingsButton->clicked.Subscribe(this, Call(&StartManager::ShowSettings));
    // The event is static, so one subscription hears the tiles of both shops. What can still be
    // afforded may have changed, hence the new check.
    DecorationPurchaseButton::decorationSelected.Subscribe(this, [this] {
      Start(&StartManager::ShowGirlReaction);
      SetDecorations();
    });
    AdsManager::instance->ShowMrec();
  }

  Sequence SetDefaultDecorationsDelayed() {
    co_await NextFrame{};
    SetDecorations();
  }

  Sequence ShowGirlReaction() {
    girl->Play(AnimationNames::MAIN_VICTORY, false);
    // Duration is asked after Play, so that the wait fits the victory animation and not the one
    // before it.
    co_await girl->Duration();
    girl->Play(AnimationNames::MAIN_HAPPY_IDLE, true);
  }

  void SetDecorations() {
    decorationsBadge->SetActive(HasAffordableItem(*decorations));
    if (decorationsBadge->IsActiveSelf()) {
      // The exchange returns the old flag and sets it, so the first check that finds something
      // affordable shows the hints and later ones do not. A check that finds nothing leaves the
      // flag unspent.
      if (!std::exchange(decoSpeechShownOnce_, true)) ShowHints();
      Nudge(roomButton, 1s);
    }

    for (DecorationPurchaseButton* tile : TilesOf(*pets)) tile->ResetTextColor();
    petsBadge->SetActive(HasAffordableItem(*pets));
    // One second later than the room button. Each shake lasts 1 s, so with both badges on, the
    // room button moves from 1 s to 2 s and the pets button follows.
    if (petsBadge->IsActiveSelf()) Nudge(petsButton, 2s);
  }

  /// Penny speaks up once a visit; the hands show once an installation.
  void ShowHints() {
    decoSpeech->SetActive(true);
    if (Prefs::GetInt("finger_animated") != 0) return;
    Prefs::SetInt("finger_animated", 1);
    for (Node* finger : {roomFinger.Get(), petsFinger.Get()}) {
      finger->SetActive(true);
      tween::PunchPosition(finger, {36, -14, 0}, 0.8s).Forever();
    }
  }

  void OnRoomClicked() { OpenShop(*decorations); }
  void OnPetsClicked() { OpenShop(*pets); }
  void OnSkinsClicked() { OpenShop(*skins); }

  // Opening one shop clears the hints of both.
  void OpenShop(ShopPanel& shop) {
    for (Node* hint : {roomFinger.Get(), petsFinger.Get(), decoSpeech.Get()}) hint->SetActive(false);
    shop.Show();
  }

  void OnLevelsClicked() {
    // The ad lies above the game's own interface and would cover the panel.
    AdsManager::instance->HideMrec();
    levelsPanel->SetActive(true);
  }

  void OnLevelsClosed() {
    AdsManager::instance->ShowMrec();
    levelsPanel->SetActive(false);
  }

  void ShowSettings() {
    AdsManager::instance->HideMrec();
    settingsPanel->SetActive(true);
  }

  // Lives with the component, so a new lobby starts at false, whereas "finger_animated" is kept in
  // the preferences.
  bool decoSpeechShownOnce_ = false;
};

REGISTER_COMPONENT(StartManager);

}  // namespace
}  // namespace penny
