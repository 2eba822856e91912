#pragma once

#include <string>

#include "meta/shop_button.h"

namespace penny {

/// A tile that sells one of Penny's skins, and dresses her in it once it is owned.
class SkinPurchaseButton final : public ShopButton {
 public:
  SkinPurchaseButton();
  ~SkinPurchaseButton() override;

  /// With the skin's name.
  static inline Event<std::string> skinSelected;
  /// An exclusive skin was tapped that the player does not have.
  static inline Event<> exclusiveSkinSelected;

  Field<std::string> SkinName{this, "SkinName"};  // NOLINT(readability-identifier-naming)
  Ref<Image> imgBG{this, "imgBG"};

  bool IsOwned() const override;
  bool IsCurrent() const;

  void BuyOrSelect();
  void Buy();
  void Select();

 private:
  void OnLoad(const Data& values) override;
  void OnFirstFrame() override;
  void OnUpdate() override { ResetTextColor(); }

  void SetOwned();
};

}  // namespace penny
