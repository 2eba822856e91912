/*
 * Swaps the lobby and the shop by sliding both upwards, while the room moves and shrinks behind
 * them. Show puts the ads away and Hide brings them back.
 */
#include "meta/shop_panel.h"

#include "platform/tween/tween.h"
#include "platform/ui/button.h"
#include "platform/ui/rect.h"
#include "services/ads_manager.h"

namespace penny {
namespace {

constexpr float kOffScreen = 2000;

}  // namespace

ShopPanel::ShopPanel(float roomLift) : roomLift_(roomLift) {}
ShopPanel::~ShopPanel() = default;

void ShopPanel::OnCreate() {
  // Read before the first move, as later moves are measured from it: a resting place of 100 and a
  // lift of 400 end at 500, even when Show interrupts a Hide.
  roomRestingY_ = background->AnchoredPosition().y;
  btnHide->clicked.Subscribe(this, Call(&ShopPanel::Hide));
}

void ShopPanel::Show() {
  AdsManager::instance->HideMrec();
  AdsManager::instance->HideBanner();
  Slide(kOffScreen, 0);
  MoveRoom(roomLift_, 0.8F);
}

void ShopPanel::Hide() {
  // The lobby returns to 0 and the panel goes to -2000.
  Slide(0, -kOffScreen);
  MoveRoom(0, 1);
  AdsManager::instance->ShowMrec();
  AdsManager::instance->ShowBanner();
}

void ShopPanel::Slide(float lobbyY, float panelY) {
  tween::AnchorY(lobby, lobbyY, 0.6s);
  tween::AnchorY(room_ui, panelY, 0.6s);
}

void ShopPanel::MoveRoom(float lift, float scale) {
  // From the resting place, since the last move may still be under way.
  tween::Kill(background);
  tween::AnchorY(background, roomRestingY_ + lift, 1s);
  tween::Scale(background, scale, 1s);
}

}  // namespace penny
