#pragma once

#include "platform/scene/field.h"
#include "platform/tween/ease.h"
#include "services/reward_type.h"

namespace penny {

class Button;
class CanvasGroup;
class Particles;

/// A full-screen offer of something for a video. It is open exactly while its node is active.
class OfferScreen : public Component {
 public:
  OfferScreen();
  ~OfferScreen() override;

  Ref<Button> claim{this, "claim"};
  Ref<Button> lose{this, "lose"};
  Ref<CanvasGroup> layout{this, "layout"};
  Ref<Particles> confetti{this, "confetti"};

  /// Fades out, then closes.
  virtual void Hide();

 protected:
  struct Opening {
    RewardType video{};
    Seconds declineDelay = 2.5s;
    Ease declineEase = Ease::OutQuad;
    /// For a screen that stops the game's clock.
    bool inRealTime = false;
  };

  void Open(const Opening& opening);
  /// The video was watched to its end.
  virtual void OnClaimed() = 0;

 private:
  Sequence ShowLose(Opening opening);
};

}  // namespace penny
