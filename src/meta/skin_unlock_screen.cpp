/*
 * Offers the unlockable skin at the index the GameManager last displayed, and shows it on the
 * skeleton. The name is kept from activation, so the claim gives and wears the very skin that was
 * shown.
 */
#include "meta/skin_unlock_screen.h"

#include "core/game_manager.h"
#include "meta/wardrobe.h"
#include "platform/scene/registry.h"
#include "platform/skeleton/skeleton.h"

namespace penny {

SkinUnlockScreen::SkinUnlockScreen() = default;
SkinUnlockScreen::~SkinUnlockScreen() = default;

void SkinUnlockScreen::OnActivate() {
  currentSkinName_ = GameManager::Instance->unlockableSkins[GameManager::LastDisplayedSkinID()];
  if (girl->SetSkin(currentSkinName_)) girl->SetToSetupPose();
  Open({.video = RewardType::skin_reward_level});
}

void SkinUnlockScreen::OnClaimed() {
  Wardrobe::Add(currentSkinName_);
  Wardrobe::Wear(currentSkinName_);
  Hide();
}

REGISTER_COMPONENT(SkinUnlockScreen);

}  // namespace penny
