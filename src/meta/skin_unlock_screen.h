#pragma once

#include <string>

#include "meta/offer_screen.h"

namespace penny {

class Skeleton;

/// When activated, offers the skin that the level-end bar has been filling towards.
class SkinUnlockScreen final : public OfferScreen {
 public:
  SkinUnlockScreen();
  ~SkinUnlockScreen() override;

  Ref<Skeleton> girl{this, "girl"};

 private:
  void OnActivate() override;
  void OnClaimed() override;

  std::string currentSkinName_;
};

}  // namespace penny
