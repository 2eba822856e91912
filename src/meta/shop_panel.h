#pragma once

#include "platform/scene/field.h"

namespace penny {

class Button;
class Rect;

/// A shop that slides up in place of the lobby's buttons, while the room draws back to stay in view above it.
class ShopPanel : public Component {
 public:
  ~ShopPanel() override;

  Ref<Rect> background{this, "background"};
  Ref<Rect> lobby{this, "lobby"};
  Ref<Rect> room_ui{this, "room_ui"};  // NOLINT(readability-identifier-naming)
  Ref<Button> btnHide{this, "btnHide"};

  void Show();
  void Hide();

 protected:
  /// `roomLift` is how far the room moves up, in pixels.
  explicit ShopPanel(float roomLift);

  void OnCreate() override;

 private:
  void Slide(float lobbyY, float panelY);
  void MoveRoom(float lift, float scale);

  float roomLift_;
  float roomRestingY_ = 0;
};

}  // namespace penny
