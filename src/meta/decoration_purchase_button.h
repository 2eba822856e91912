#pragma once

#include <string>

#include "meta/shop_button.h"
#include "services/reward_type.h"

namespace penny {

class Particles;
class Shine;

/// A tile that sells one item of the room, or a pet, and puts it in the room once it is owned.
class DecorationPurchaseButton : public ShopButton {
 public:
  DecorationPurchaseButton();
  ~DecorationPurchaseButton() override;

  /// Any tile selected its item.
  static inline Event<> decorationSelected;

  /// Within its category. Item 0 is the one that the room starts with.
  Field<int> id{this, "id"};
  /// Names the category in preference keys.
  Field<std::string> item_prefix{this, "item_prefix", {}};  // NOLINT(readability-identifier-naming)
  Field<RewardType> rewardType{this, "rewardType", RewardType::shop_reward};
  /// How many videos buy it.
  Field<int> rewardedReq{this, "rewardedReq", 1};

  /// Without one, selecting the tile leaves the category's place in the room empty.
  Field<Art> sprite{this, "sprite", {}};
  /// What the tile shows of a sprite that is too large for it, such as a wall.
  Field<Art> thumbnail{this, "thumbnail", {}};
  Ref<Image> imgSprite{this, "imgSprite"};
  /// The category's place in the room. Left out, it is the one named after the prefix: "sofaSpot".
  OptionalRef<Image> imgDecoration{this, "imgDecoration"};
  Field<bool> setNativeSize{this, "setNativeSize", false};
  Field<bool> animateOnSelect{this, "animateOnSelect", true};
  OptionalRef<Particles> starParticles{this, "starParticles"};

  Field<Art> rewardedBG{this, "rewardedBG", Art::Named("ui/kit#blue")};
  Field<Art> normalBG{this, "normalBG", Art::Named("ui/kit#white")};
  Ref<Shine> shine{this, "shine"};
  /// The row of `rewardedBars`, a mark for each video.
  OptionalRef<Node> multiRewardedBar{this, "multiRewardedBar"};
  Refs<Image> rewardedBars{this, "rewardedBars", {}};

  bool IsOwned() const final;
  bool IsCurrent() const;
  /// Only stores the choice.
  void MakeCurrent() const;

  void BuyOrSelect();
  virtual void Buy();
  void Select();
  /// Selects the item without the pop and the sparkle.
  void SetDefault();
  void SetVisibility();

 protected:
  void OnLoad(const Data& values) override;
  void OnCreate() override;
  void OnUpdate() override { ResetTextColor(); }

  /// Shows what the store says of the item.
  void ShowStoredState();
  virtual void SelectOwned();
  virtual void SetOwned();

 private:
  std::string OwnedKey() const;
  std::string CurrentKey() const;
  std::string VideosKey() const;

  void SetRewarded();
  void ShowStatus(const std::string& textKey);
  void Sparkle();
};

}  // namespace penny
