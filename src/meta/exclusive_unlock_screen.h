#pragma once

#include "meta/exclusive_reward.h"
#include "meta/offer_screen.h"

namespace penny {

class Image;
class Skeleton;
class Text;

/// Offers the reward that only one level gives.
class ExclusiveUnlockScreen final : public OfferScreen {
 public:
  ExclusiveUnlockScreen();
  ~ExclusiveUnlockScreen() override;

  // One preview for each kind of reward: a skin, a pet, a decoration.
  Ref<Skeleton> animatedSprite{this, "animatedSprite"};
  Ref<Image> petSprite{this, "petSprite"};
  Ref<Image> staticSprite{this, "staticSprite"};
  Ref<Text> typeTxt{this, "typeTxt"};

  /// Stays closed when there is no reward, or the player has it already.
  void ShowExclusive(const ExclusiveReward* exclusive);

 private:
  void OnClaimed() override;

  Handle<const ExclusiveReward> activeExclusive_;
};

}  // namespace penny
