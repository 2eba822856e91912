#pragma once

#include "platform/render/canvas.h"
#include "platform/ui/button.h"

namespace penny {

/// Asks the player, once for each installation, to rate the game in the store.
class RateScreen final : public Component {
 public:
  Ref<CanvasGroup> layout{this, "layout"};
  Ref<Button> btnRate{this, "btnRate"};
  Ref<Button> btnClose{this, "btnClose"};

  void Show();
  void Hide();
  void Rate();

  void OnApplicationPause(bool paused) override;

 private:
  void OnCreate() override;
};

}  // namespace penny
