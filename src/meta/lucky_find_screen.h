#pragma once

#include "meta/offer_screen.h"
#include "platform/render/art.h"

namespace penny {

class CoinBar;
class Image;

/// Offers coins for a lucky find, and holds the level still meanwhile.
class LuckyFindScreen final : public OfferScreen {
 public:
  LuckyFindScreen();
  ~LuckyFindScreen() override;

  Ref<Image> itemImage{this, "itemImage"};
  Ref<CoinBar> coinBar{this, "coinBar"};

  void Show(Art itemSprite);
  void Hide() override;

 private:
  void OnActivate() override;
  void OnClaimed() override;
};

}  // namespace penny
