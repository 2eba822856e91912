#pragma once

#include <string>

#include "meta/shop_panel.h"

namespace penny {

class CanvasGroup;
class Skeleton;

/// The skin shop, where Penny tries on what is selected.
class SkinsManager final : public ShopPanel {
 public:
  SkinsManager();
  ~SkinsManager() override;

  Ref<Skeleton> character{this, "character"};
  /// The notice that a skin is only given by a level.
  Ref<CanvasGroup> exclusiveInfo{this, "exclusiveInfo"};

 private:
  void OnCreate() override;
  void OnFirstFrame() override;

  void TryOn(const std::string& skinName);
  Sequence ShowReaction();
  void ShowExclusiveInfo();
};

}  // namespace penny
