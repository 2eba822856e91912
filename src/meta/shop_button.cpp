/*
 * Holds the price logic that shop tiles share, while the derived class tells through IsOwned
 * whether the thing is owned. The balance is read from the GameManager at each call, so the price
 * colour is only as fresh as the last ResetTextColor.
 */
#include "meta/shop_button.h"

#include "core/game_manager.h"
#include "core/text/strings.h"
#include "meta/out_of_coins_screen.h"
#include "platform/render/text.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "services/analytics_extension.h"

namespace penny {

ShopButton::ShopButton() = default;
ShopButton::~ShopButton() = default;

bool ShopButton::IsSoldForCoins() const { return !isRewarded && !isExclusive && !IsOwned(); }

bool ShopButton::Purchaseable() const { return IsSoldForCoins() && GameManager::Coins() >= price; }

void ShopButton::ResetTextColor() {
  if (IsSoldForCoins()) ColorPrice(Purchaseable());
}

void ShopButton::ColorPrice(bool isInReach) {
  txtPrice->color = isInReach ? colors::kWhite : colors::kRed;
  txtPrice->outlineColor = isInReach ? colors::kInk : colors::kWhite;  // red on ink cannot be read
}

bool ShopButton::Pay(const std::string& item) const {
  // Checked before anything is logged or taken: with 250 coins and a price of 300, the
  // out-of-coins screen opens and the balance stays. Exactly 300 is enough.
  if (GameManager::Coins() < price) {
    GameManager::Instance->globalUI->outOfCoinsScreen->Show();
    return false;
  }
  AnalyticsExtension::LogCurrecySpent(item);
  GameManager::AddCoins(-price);
  return true;
}

void ShopButton::ShowPrice() {
  // A tile with both flags set shows as rewarded.
  if (isRewarded) {
    imgResource->sprite = rewardedButtonSprite;
    txtPrice->text = Strings::Get("FREE");
  } else if (isExclusive) {
    imgResource->sprite = exclusiveButtonSprite;
    txtPrice->text = Strings::Get("EXCLUSIVE");
  } else {
    // A price of 0 reads as free but leaves the icon as it is.
    txtPrice->text = price > 0 ? std::to_string(price) : Strings::Get("FREE");
  }
}

}  // namespace penny
