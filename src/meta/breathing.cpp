#include "platform/scene/field.h"
#include "platform/scene/registry.h"
#include "platform/tween/tween.h"

namespace penny {
namespace {

/// Brings a still picture of an animal to life: it swells and sways on its pivot.
class Breathing final : public Component {
  void OnFirstFrame() override {
    tween::Scale(node, node->localScale * Vec3(0.98F, 1.04F, 1), 0.9s).Eased(Ease::InOutSine).Forever(Loop::Yoyo);
    node->localRotation.z = -1.5F;
    tween::RotateZ(node, 1.5F, 1.4s).Eased(Ease::InOutSine).Forever(Loop::Yoyo);
  }
};

REGISTER_COMPONENT(Breathing);

}  // namespace
}  // namespace penny
