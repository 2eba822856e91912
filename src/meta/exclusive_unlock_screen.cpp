/*
 * Prepares the preview that fits a level's reward, then hands over to the shared offer flow, which
 * comes back through OnClaimed after the video. The reward is remembered in between, because the
 * claim arrives long after ShowExclusive has returned.
 */
#include "meta/exclusive_unlock_screen.h"

#include "core/text/strings.h"
#include "platform/render/text.h"
#include "platform/scene/registry.h"
#include "platform/skeleton/skeleton.h"
#include "platform/ui/image.h"

namespace penny {

ExclusiveUnlockScreen::ExclusiveUnlockScreen() = default;
ExclusiveUnlockScreen::~ExclusiveUnlockScreen() = default;

void ExclusiveUnlockScreen::ShowExclusive(const ExclusiveReward* exclusive) {
  if (exclusive == nullptr || exclusive->IsAlreadyOwned()) return;
  node->SetActive(true);
  activeExclusive_ = exclusive;

  const ExclusiveRewardType type = exclusive->exclusiveRewardType;
  // Each call sets all three previews on or off, so one from an earlier reward cannot stay
  // visible: for a pet, petSprite's node alone ends up active.
  staticSprite->node->SetActive(type == ExclusiveRewardType::Decoration);
  staticSprite->sprite = exclusive->sprite;
  petSprite->node->SetActive(type == ExclusiveRewardType::Pet);
  petSprite->sprite = exclusive->sprite;
  animatedSprite->node->SetActive(type == ExclusiveRewardType::Skin);
  if (type == ExclusiveRewardType::Skin && animatedSprite->SetSkin(*exclusive->id)) animatedSprite->SetToSetupPose();
  typeTxt->text = Strings::Get(exclusive->typeStr);

  Open({.video = RewardType::exclusive_skin_reward, .declineDelay = 2s, .declineEase = Ease::Linear});
}

void ExclusiveUnlockScreen::OnClaimed() {
  // With no reward held, a claim just closes the screen.
  if (activeExclusive_) activeExclusive_->Unlock();
  Hide();
}

REGISTER_COMPONENT(ExclusiveUnlockScreen);

}  // namespace penny
