/*
 * Runs a coin offer while the game's clock is nearly stopped, which is why it opens in real time.
 * The clock is restored on both ways out, by the claim and by Hide.
 */
#include "meta/lucky_find_screen.h"

#include "core/coin_bar.h"
#include "core/game_manager.h"
#include "platform/scene/registry.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"

namespace penny {
namespace {

constexpr int kReward = 200;
constexpr float kStandingStill = 0.001F;

}  // namespace

LuckyFindScreen::LuckyFindScreen() = default;
LuckyFindScreen::~LuckyFindScreen() = default;

void LuckyFindScreen::Show(Art itemSprite) {
  itemImage->sprite = itemSprite;
  node->SetActive(true);
  coinBar->SetCoins(false);
}

void LuckyFindScreen::OnActivate() {
  claim->interactable = true;
  Open({.video = RewardType::money_case_level, .inRealTime = true});
  Time::SetScale(kStandingStill);
}

void LuckyFindScreen::OnClaimed() {
  // Stays off until the next activation, so the button cannot be used again during the second
  // before Hide.
  claim->interactable = false;
  Time::SetScale(1);
  GameManager::AddCoins(kReward);
  After(1s, Call(&LuckyFindScreen::Hide));
}

void LuckyFindScreen::Hide() {
  // Declining comes here without passing OnClaimed.
  Time::SetScale(1);
  OfferScreen::Hide();
}

REGISTER_COMPONENT(LuckyFindScreen);

}  // namespace penny
