/*
 * Drives one skin tile, with ownership and the worn skin read from the Wardrobe and not kept here.
 * A tap wears an owned skin, or leads to a video, the exclusive notice or a payment in coins;
 * video and payment both end in Buy. Tiles stay in step through the static skinSelected event.
 */
#include "meta/skin_purchase_button.h"

#include "core/audio/audio_manager.h"
#include "meta/key_registry.h"
#include "meta/wardrobe.h"
#include "platform/scene/registry.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "services/ads_manager.h"

namespace penny {

SkinPurchaseButton::SkinPurchaseButton() = default;
SkinPurchaseButton::~SkinPurchaseButton() = default;

bool SkinPurchaseButton::IsOwned() const { return Wardrobe::Has(SkinName); }
bool SkinPurchaseButton::IsCurrent() const { return Wardrobe::Current() == *SkinName; }

void SkinPurchaseButton::OnLoad(const Data& values) {
  Service<KeyRegistry>().Own(SkinName, KeyRegistry::Kind::Skin, "skin '" + *SkinName + "'", values["SkinName"]);
}

void SkinPurchaseButton::OnFirstFrame() {
  // Must come before the ownership check below, so the normal skin counts as owned without being
  // bought.
  if (*SkinName == Wardrobe::kNormal) Wardrobe::Add(SkinName);
  ShowPrice();
  if (IsOwned()) SetOwned();
  // Comes after SetOwned, whose white would otherwise cover the yellow of the worn skin.
  if (IsCurrent()) Select();

  skinSelected.Subscribe(this, [this](const std::string& /*skinName*/) {
    // Turns the tile of the skin just taken off from yellow back to white.
    if (IsOwned() && !IsCurrent()) SetOwned();
  });
  btnSelect->clicked.Subscribe(this, Call(&SkinPurchaseButton::BuyOrSelect));
}

void SkinPurchaseButton::BuyOrSelect() {
  if (IsOwned()) {
    AudioManager::instance->PlayClip(Clips::Collect);
    Select();
  } else if (isRewarded) {
    AdsManager::instance->ShowRewardedAd(RewardType::skin_reward, this, Call(&SkinPurchaseButton::Buy));
  } else if (isExclusive) {
    exclusiveSkinSelected.Raise();
  } else if (Pay("skin")) {
    Buy();
  }
}

void SkinPurchaseButton::Buy() {
  AudioManager::instance->PlayClip(Clips::Collect);
  SetOwned();
  Select();
}

void SkinPurchaseButton::SetOwned() {
  Wardrobe::Add(SkinName);
  imgBG->color = colors::kWhite;
  imgResource->node->SetActive(false);
  imgButton->node->SetActive(false);
}

void SkinPurchaseButton::Select() {
  // Worn before the event is raised, because the listening tiles ask IsCurrent to learn whether
  // they lost their place.
  Wardrobe::Wear(SkinName);
  skinSelected.Raise(SkinName);
  imgResource->node->SetActive(false);
  imgBG->color = colors::kYellow;
}

REGISTER_COMPONENT(SkinPurchaseButton);

}  // namespace penny
