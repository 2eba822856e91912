#include "core/coin_bar.h"

#include "core/game_manager.h"
#include "platform/scene/registry.h"
#include "platform/tween/tween.h"

namespace penny {

void CoinBar::OnCreate() {
  GameManager::coinsChanged.Subscribe(this, [this](bool animate) { SetCoins(animate); });
}

void CoinBar::SetCoins(bool animate) {
  if (!node->IsActive()) return;
  // A count that ran on would end at a balance that is out of date.
  tween::Kill(txtCoins);
  if (!animate) return ShowNumber(GameManager::Coins());
  const auto show = [this](int coins) { ShowNumber(coins); };
  tween::Value(
      txtCoins, [this] { return shown_; }, show, GameManager::Coins(), 1s)
      .Delay(1s);
  coinAnimator->AnimateCoinsTo(*coinIcon);
}

void CoinBar::ShowNumber(int coins) {
  shown_ = coins;
  txtCoins->text = std::to_string(coins);
}

REGISTER_COMPONENT(CoinBar);

}  // namespace penny
