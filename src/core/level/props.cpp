// Components that only scene files name: each sets its object going on its first frame.

#include "platform/render/camera.h"
#include "platform/scene/field.h"
#include "platform/scene/registry.h"
#include "platform/tween/tween.h"

namespace penny {

/// A finger that hints at a tap, over and over.
class FingerAnimation final : public Component {
  Field<float> punchScaleAmount{this, "punchScaleAmount", 0.4F};
  Field<Vec3> punchPositionAmount{this, "punchPositionAmount", {0, 0.5F, 0}};

  void OnFirstFrame() override {
    tween::Scale(node, *punchScaleAmount, 0.5s).Linear().Forever(Loop::Yoyo);
    tween::Move(node, node->Position() + *punchPositionAmount, 0.5s).Linear().Forever(Loop::Yoyo);
  }
};

/// Slides sideways once, like a car driving by.
class AutoMoveDemo final : public Component {
  Field<Seconds> timeToMove{this, "timeToMove"};
  Field<float> amountToMove{this, "amountToMove"};

  void OnFirstFrame() override { tween::MoveX(node, amountToMove, timeToMove).Relative().Linear(); }
};

/// Switches to the coffin's camera and sets the coffin rocking.
class CoffinDance final : public Component {
  Ref<Camera> camCoffin{this, "camCoffin"};
  Ref<Node> coffin{this, "coffin"};

  void OnFirstFrame() override {
    camCoffin->node->SetActive(true);
    tween::RotateZ(coffin, 2, 0.25s).Relative().Linear().Forever(Loop::Yoyo);
  }
};

REGISTER_COMPONENT(FingerAnimation);
REGISTER_COMPONENT(AutoMoveDemo);
REGISTER_COMPONENT(CoffinDance);

}  // namespace penny
