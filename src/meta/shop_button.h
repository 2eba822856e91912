#pragma once

#include <string>

#include "meta/unlockable.h"
#include "platform/render/art.h"
#include "platform/scene/field.h"

namespace penny {

class Button;
class Image;
class Text;

/// What the tiles of all shops share: a price, and paying it.
class ShopButton : public Component, public IUnlockable {
 public:
  ShopButton();
  ~ShopButton() override;

  Field<int> price{this, "price", 0};
  /// Paid for with videos in place of coins.
  Field<bool> isRewarded{this, "isRewarded", false};
  /// Not for sale: a level gives it.
  Field<bool> isExclusive{this, "isExclusive", false};
  /// The coin beside the price.
  Ref<Image> imgResource{this, "imgResource"};
  Ref<Image> imgButton{this, "imgButton"};
  // These take the coin's place on a tile that is not sold for coins.
  Field<Art> rewardedButtonSprite{this, "rewardedButtonSprite", Art::Named("ui/icons#video")};
  Field<Art> exclusiveButtonSprite{this, "exclusiveButtonSprite", Art::Named("ui/icons#crown")};
  Ref<Text> txtPrice{this, "txtPrice"};
  Ref<Button> btnSelect{this, "btnSelect"};

  int Price() const final { return price; }
  bool Purchaseable() const final;
  /// Red while the player cannot afford the price.
  void ResetTextColor();

 protected:
  void ColorPrice(bool isInReach);
  /// Takes the price, logging it as spent on `item`. With too few coins it offers more instead, and gives false.
  bool Pay(const std::string& item) const;
  /// Shows what it takes to get the thing: coins, a video or a level.
  void ShowPrice();

 private:
  bool IsSoldForCoins() const;
};

}  // namespace penny
