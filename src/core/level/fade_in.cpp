#include "platform/render/sprite.h"
#include "platform/scene/registry.h"
#include "platform/tween/tween.h"

namespace penny {
namespace {

/// Lets the node's sprite appear gradually when it is first shown.
class FadeIn final : public Component {
  Field<float> seconds_{this, "seconds"};

  void OnLoad(const Data& values) override {
    if (node->Get<Sprite>() == nullptr) values.Fail("FadeIn needs a Sprite on its node");
  }

  void OnCreate() override {
    Sprite* sprite = node->Get<Sprite>();
    const float alpha = sprite->color->a;
    sprite->color->a = 0;
    tween::Fade(sprite, alpha, Seconds(*seconds_));
  }
};

REGISTER_COMPONENT(FadeIn);

}  // namespace
}  // namespace penny
