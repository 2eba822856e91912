#include "core/level/button_shiny_animation.h"
#include "meta/decoration_purchase_button.h"
#include "platform/scene/registry.h"

namespace penny {
namespace {

/// A tile of one fixed category. It buys and selects without a sound, and one video is always enough.
class CategoryPurchaseButton : public DecorationPurchaseButton {
 protected:
  CategoryPurchaseButton(const char* prefix, RewardType video) : prefix_(prefix), video_(video) {}

  void OnLoad(const Data& values) override {
    item_prefix = prefix_;
    rewardType = video_;
    DecorationPurchaseButton::OnLoad(values);
  }
  void OnFirstFrame() override { ShowStoredState(); }
  // The colour of its price is left to the lobby.
  void OnUpdate() override {}

  void SelectOwned() override { Select(); }
  void Buy() override {
    SetOwned();
    Select();
  }

 private:
  const char* prefix_;
  RewardType video_;
};

#define CATEGORY_BUTTON(Type, prefix, video)                      \
  struct Type final : CategoryPurchaseButton {                    \
    Type() : CategoryPurchaseButton(prefix, RewardType::video) {} \
  };                                                              \
  REGISTER_COMPONENT(Type)

CATEGORY_BUTTON(CarpetPurchaseButton, "carpet", carpet_reward);
CATEGORY_BUTTON(ClockPurchaseButton, "clock", clock_reward);
CATEGORY_BUTTON(CurtainPurchaseButton, "curtain", curtain_reward);
CATEGORY_BUTTON(FloorPurchaseButton, "floor", floor_reward);
CATEGORY_BUTTON(LampPurchaseButton, "lamp", lamp_reward);
CATEGORY_BUTTON(SofaPurchaseButton, "sofa", sofa_reward);
CATEGORY_BUTTON(WallPurchaseButton, "wall", wall_reward);
CATEGORY_BUTTON(WindowPurchaseButton, "window", window_reward);

/// Glows while its pet can be had for a video.
class PetPurchaseButton final : public CategoryPurchaseButton {
 public:
  PetPurchaseButton() : CategoryPurchaseButton("pet", RewardType::pets_reward) {}

 private:
  void OnFirstFrame() override {
    CategoryPurchaseButton::OnFirstFrame();
    RefreshGlow();
  }
  void SetOwned() override {
    CategoryPurchaseButton::SetOwned();
    RefreshGlow();
  }

  void RefreshGlow() const {
    if (auto* glow = node->FindInChildren<ButtonShinyAnimation>()) glow->node->SetActive(isRewarded && !IsOwned());
  }
};

REGISTER_COMPONENT(PetPurchaseButton);

}  // namespace
}  // namespace penny
