#pragma once

#include "platform/scene/field.h"

namespace penny {

class Button;

/// Offers coins for a video to a player who cannot afford a purchase.
class OutOfCoinsScreen final : public Component {
 public:
  OutOfCoinsScreen();
  ~OutOfCoinsScreen() override;

  Ref<Button> btnClaim{this, "btnClaim"};

  /// `rewardCallback` runs once the coins are paid.
  void Show(Callback rewardCallback = {});
  void Hide();

 private:
  void OnFirstFrame() override;
  void OnClaimed();

  Callback rewardCallback_;
};

}  // namespace penny
