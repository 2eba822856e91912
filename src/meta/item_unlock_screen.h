#pragma once

#include "meta/offer_screen.h"
#include "meta/unlockable_content_item.h"

namespace penny {

class Image;
class Text;

/// When activated, offers a random one of the unlockable items that the player lacks.
class ItemUnlockScreen final : public OfferScreen {
 public:
  ItemUnlockScreen();
  ~ItemUnlockScreen() override;

  Ref<Image> item{this, "item"};
  Ref<Node> pricePanel{this, "pricePanel"};
  Ref<Text> txtPrice{this, "txtPrice"};

 private:
  void OnActivate() override;
  void OnClaimed() override;

  UnlockableContentItem selectedUnlockable_;
};

}  // namespace penny
