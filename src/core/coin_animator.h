#pragma once

#include "platform/scene/component.h"

namespace penny {

/// A burst of coins, the children of its node: they spring out, then fly to a target one after another.
class CoinAnimator final : public Component {
 public:
  void AnimateCoinsTo(Node& target);

 private:
  void OnCreate() override;
  void OnDeactivate() override { ResetCoins(); }

  Sequence Burst();
  void ResetCoins();

  Handle<Node> target_;
};

}  // namespace penny
