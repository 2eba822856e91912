/*
 * Keeps a shop tile and its place in the room in step with the stored preferences, which hold
 * ownership, the category's choice and the count of videos watched. Creation draws the tile from
 * them, and a click leads through BuyOrSelect to a purchase or straight to Select. Selecting
 * stores the choice, fills the place in the room and raises decorationSelected, on which the tile
 * chosen before falls back to its owned look. The choice must be stored before the event, since
 * the listeners read it.
 */
#include "meta/decoration_purchase_button.h"

#include <fmt/core.h>

#include "core/audio/audio_manager.h"
#include "core/game_manager.h"
#include "core/text/strings.h"
#include "core/toast.h"
#include "meta/key_registry.h"
#include "platform/render/particles.h"
#include "platform/render/text.h"
#include "platform/scene/registry.h"
#include "platform/scene/world.h"
#include "platform/store/prefs.h"
#include "platform/tween/tween.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/shine.h"
#include "services/ads_manager.h"

namespace penny {

DecorationPurchaseButton::DecorationPurchaseButton() {
  Expose("SetDefault", &DecorationPurchaseButton::SetDefault);
  Expose("SetVisibility", &DecorationPurchaseButton::SetVisibility);
}
DecorationPurchaseButton::~DecorationPurchaseButton() = default;

// With prefix sofa and id 3 the keys are sofa3, sofa_current and sofa3_rvWatched. They name saved
// data, so changing a prefix or id cuts players off from what they bought.
std::string DecorationPurchaseButton::OwnedKey() const { return *item_prefix + std::to_string(id); }
std::string DecorationPurchaseButton::CurrentKey() const { return *item_prefix + "_current"; }
std::string DecorationPurchaseButton::VideosKey() const { return OwnedKey() + "_rvWatched"; }

bool DecorationPurchaseButton::IsOwned() const { return Prefs::GetInt(OwnedKey()) == 1; }
bool DecorationPurchaseButton::IsCurrent() const { return Prefs::GetInt(CurrentKey()) == id; }
void DecorationPurchaseButton::MakeCurrent() const { Prefs::SetInt(CurrentKey(), id); }

void DecorationPurchaseButton::OnLoad(const Data& values) {
  if (item_prefix->empty()) values.Fail("'item_prefix' is missing");
  if (!imgDecoration) Decode(values.WithText(*item_prefix + "Spot"), static_cast<Handle<Image>&>(imgDecoration), *node);

  auto& keys = Service<KeyRegistry>();
  const std::string name = fmt::format("shop item '{}'", node->name);
  keys.Own(OwnedKey(), KeyRegistry::Kind::Item, name, values["id"]);
  keys.Own(VideosKey(), KeyRegistry::Kind::Progress, "the video count of " + name, values["id"]);
  // Granted rather than owned, as the tiles of a category share this one key.
  keys.Grant(CurrentKey(), KeyRegistry::Kind::Progress, "the selection of " + name, values["id"]);
}

void DecorationPurchaseButton::OnCreate() {
  imgSprite->sprite = *thumbnail ? thumbnail : sprite;
  btnSelect->clicked.Subscribe(this, Call(&DecorationPurchaseButton::BuyOrSelect));
  ShowStoredState();
  decorationSelected.Subscribe(this, [this] {
    if (IsOwned() && !IsCurrent()) SetOwned();
  });
}

void DecorationPurchaseButton::ShowStoredState() {
  ShowPrice();
  // An item that is free and neither rewarded nor exclusive is stored as owned as soon as its tile
  // is shown.
  if (IsOwned() || (price == 0 && !isRewarded && !isExclusive)) {
    SetOwned();
  } else if (isRewarded) {
    SetRewarded();
  }
  if (IsCurrent()) Select();
}

void DecorationPurchaseButton::BuyOrSelect() {
  // Ownership is tested first, so an item already won by video plays no further ad.
  if (IsOwned()) {
    SelectOwned();
  } else if (isRewarded) {
    AdsManager::instance->ShowRewardedAd(rewardType, this, Call(&DecorationPurchaseButton::Buy));
  } else if (isExclusive) {
    GameManager::Instance->globalUI->toastManager->ShowToast(Strings::Get("EXCLUSIVE_INFO"));
  } else if (Pay(item_prefix)) {
    Buy();
  }
}

void DecorationPurchaseButton::SelectOwned() {
  AudioManager::instance->PlayClip(Clips::Collect);
  Select();
}

void DecorationPurchaseButton::Buy() {
  if (rewardedReq > 1 && !IsOwned()) {
    // With three videos required, the first two only store 1 and 2 and redraw the marks; the third
    // reaches 3 and falls through to ownership.
    const int watched = Prefs::GetInt(VideosKey()) + 1;
    Prefs::SetInt(VideosKey(), watched);
    if (watched < rewardedReq) {
      SetRewarded();
      return;
    }
  }
  AudioManager::instance->PlayClip(Clips::Collect);
  SetOwned();
  Select();
}

void DecorationPurchaseButton::SetRewarded() {
  shine->Play();
  imgButton->sprite = rewardedBG;
  // This runs again after each counted video, so the old endless sway is ended before a new one
  // starts.
  tween::Kill(node);
  node->localRotation = {0, 0, -2};
  tween::RotateLocal(node, {0, 0, 2}, 0.5s).Linear().Forever(Loop::Yoyo);
  if (rewardedReq < 2 || !multiRewardedBar) return;

  multiRewardedBar->SetActive(true);
  txtPrice->node->Parent()->SetActive(false);
  const int watched = Prefs::GetInt(VideosKey());
  for (int i = 0; i < watched && i < std::ssize(*rewardedBars); ++i) rewardedBars[i]->color = colors::kGreen;
}

void DecorationPurchaseButton::SetOwned() {
  // Grants the item as well as drawing it, so call this only for one that is owned or has just
  // been earned.
  Prefs::SetInt(OwnedKey(), 1);
  shine->Stop();
  tween::Kill(node);
  node->localRotation = Vec3(0);
  imgButton->sprite = normalBG;
  imgButton->color = colors::kWhite;
  if (multiRewardedBar) multiRewardedBar->SetActive(false);
  txtPrice->node->Parent()->SetActive(true);
  ShowStatus("OWNED");
}

void DecorationPurchaseButton::ShowStatus(const std::string& textKey) {
  imgResource->node->SetActive(false);
  txtPrice->text = Strings::Get(textKey);
  ColorPrice(true);
  // Nothing stands beside it any more.
  txtPrice->node->localPosition.x = 0;
}

void DecorationPurchaseButton::Select() {
  // Sparkle shrinks the place to nothing before SetDefault swaps the picture, so the pop shows the
  // new one.
  if (*sprite) Sparkle();
  SetDefault();
}

void DecorationPurchaseButton::Sparkle() {
  if (animateOnSelect) {
    tween::Kill(imgDecoration);
    imgDecoration->node->localScale = Vec3(0);
    tween::Scale(imgDecoration, 1, 0.3s).Eased(Ease::OutBack);
  }
  if (!starParticles) starParticles = Service<World>().FindByTag("DecorPurchaseShine").at(0)->Get<Particles>();
  starParticles->node->SetPosition(imgDecoration->node->Position());
  starParticles->Play();
}

void DecorationPurchaseButton::SetDefault() {
  MakeCurrent();
  imgButton->color = colors::kYellow;
  SetVisibility();
  if (*sprite) {
    imgDecoration->sprite = sprite;
    if (setNativeSize) imgDecoration->SetNativeSize();
  }
  ShowStatus("SELECTED");
  // When sofa 1 gives way to sofa 3, tile 1 finds itself owned but not current and redraws, while
  // tile 3 skips itself.
  decorationSelected.Raise();
}

void DecorationPurchaseButton::SetVisibility() { imgDecoration->enabled = static_cast<bool>(*sprite); }

REGISTER_COMPONENT(DecorationPurchaseButton);

}  // namespace penny
