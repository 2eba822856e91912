#pragma once

#include "core/coin_animator.h"
#include "platform/render/text.h"

namespace penny {

/// Shows the balance. A gain is counted up while coins fly into the icon.
class CoinBar final : public Component {
 public:
  Ref<Text> txtCoins{this, "txtCoins"};
  Ref<Node> coinIcon{this, "coinIcon"};
  Ref<CoinAnimator> coinAnimator{this, "coinAnimator"};

  /// Does nothing while the bar is hidden; it catches up when it is shown again.
  void SetCoins(bool animate);

 private:
  void OnCreate() override;
  void OnActivate() override { SetCoins(false); }

  void ShowNumber(int coins);

  int shown_ = 0;
};

}  // namespace penny
