/*
 * Pays a fixed sum of coins for a watched video, runs the callback given to Show, and closes. The
 * button is wired once, on the first frame, so each later Show changes just the callback.
 */
#include "meta/out_of_coins_screen.h"

#include "core/game_manager.h"
#include "platform/scene/registry.h"
#include "platform/ui/button.h"
#include "services/ads_manager.h"

namespace penny {
namespace {

constexpr int kReward = 200;

}  // namespace

OutOfCoinsScreen::OutOfCoinsScreen() { Expose("Hide", &OutOfCoinsScreen::Hide); }
OutOfCoinsScreen::~OutOfCoinsScreen() = default;

void OutOfCoinsScreen::Show(Callback rewardCallback) {
  // A Show without an argument clears the callback of an earlier one.
  rewardCallback_ = std::move(rewardCallback);
  node->SetActive(true);
}

void OutOfCoinsScreen::Hide() { node->SetActive(false); }

void OutOfCoinsScreen::OnFirstFrame() {
  btnClaim->clicked.Subscribe(this, [this] {
    AdsManager::instance->ShowRewardedAd(RewardType::currency, this, Call(&OutOfCoinsScreen::OnClaimed));
  });
}

void OutOfCoinsScreen::OnClaimed() {
  GameManager::AddCoins(kReward);
  // Comes after the payment, so the callback can already spend the coins.
  if (rewardCallback_) rewardCallback_();
  Hide();
}

REGISTER_COMPONENT(OutOfCoinsScreen);

}  // namespace penny
