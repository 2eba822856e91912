/*
 * Links the skin tiles to the character that tries skins on. The tiles raise static events and
 * know nothing of this panel, which answers with a new look and a short reaction, or with the
 * exclusive notice.
 */
#include "meta/skins_manager.h"

#include <algorithm>

#include "core/level/animation_names.h"
#include "core/level/skeleton_extensions.h"
#include "meta/skin_purchase_button.h"
#include "meta/wardrobe.h"
#include "platform/render/canvas.h"
#include "platform/scene/registry.h"
#include "platform/skeleton/skeleton.h"
#include "platform/tween/tween.h"

namespace penny {

SkinsManager::SkinsManager() : ShopPanel(400) {}
SkinsManager::~SkinsManager() = default;

void SkinsManager::OnCreate() {
  // Without this call the room's resting place would stay 0 and the hide button would do nothing.
  ShopPanel::OnCreate();
  SkinPurchaseButton::skinSelected.Subscribe(this, [this](const std::string& skinName) { TryOn(skinName); });
  SkinPurchaseButton::exclusiveSkinSelected.Subscribe(this, Call(&SkinsManager::ShowExclusiveInfo));

  // Levels change Penny back into the stored skin after a costume, so it has to be one that exists.
  if (std::ranges::none_of(node->FindAllInChildren<SkinPurchaseButton>(), &SkinPurchaseButton::IsCurrent)) {
    // Reached without any tiles too, since none_of holds for an empty list.
    Wardrobe::Wear(Wardrobe::kNormal);
  }
}

void SkinsManager::OnFirstFrame() { TryOn(Wardrobe::Current()); }

void SkinsManager::TryOn(const std::string& skinName) {
  if (!character->SetSkin(skinName)) return;
  character->SetToSetupPose();
  // An earlier reaction left waiting would cut the new victory short by switching to idle.
  Stop(&SkinsManager::ShowReaction);
  Start(&SkinsManager::ShowReaction);
}

Sequence SkinsManager::ShowReaction() {
  character->Play(AnimationNames::MAIN_VICTORY, false);
  co_await SkeletonExtensions::WaitForAnimationComplation(*character);
  character->Play(AnimationNames::MAIN_HAPPY_IDLE, true);
}

void SkinsManager::ShowExclusiveInfo() {
  exclusiveInfo->node->SetActive(true);
  // A repeated tap starts the notice afresh. Untouched, it lasts 0.4 + 1 + 0.4 = 1.8 seconds.
  tween::Kill(exclusiveInfo);
  exclusiveInfo->alpha = 0;
  tween::Fade(exclusiveInfo, 1, 0.4s).OnComplete([this] {
    tween::Fade(exclusiveInfo, 0, 0.4s).Delay(1s).OnComplete([this] { exclusiveInfo->node->SetActive(false); });
  });
}

REGISTER_COMPONENT(SkinsManager);

}  // namespace penny
