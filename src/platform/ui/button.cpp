#include "platform/ui/button.h"

#include <cmath>

#include "platform/render/canvas.h"
#include "platform/scene/registry.h"

namespace penny {
namespace {

constexpr float kPressedScale = 0.94F;
constexpr Color kPressedTint{0.9F, 0.9F, 0.92F};
constexpr Color kDisabledTint{0.74F, 0.72F, 0.78F};
/// The look closes about two thirds of the way to its state in this time.
constexpr float kSettleSeconds = 0.03F;

}  // namespace

REGISTER_COMPONENT(Button);

void Button::OnTap() {
  if (*onClick) (*onClick)();
  clicked.Raise();
}

void Button::OnCreate() { look_ = &node->Add<Emphasis>(); }

void Button::OnUpdate() {
  const float lag = std::exp(-Time::RealDelta() / kSettleSeconds);
  look_->scale = Lerp(pressed_ ? kPressedScale : 1, look_->scale, lag);
  const Color tint = pressed_ ? kPressedTint : colors::kWhite;
  look_->tint = interactable ? tint : kDisabledTint;
}

void Button::OnDeactivate() {
  look_->scale = 1;
  look_->tint = colors::kWhite;
}

}  // namespace penny
