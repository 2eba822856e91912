/*
 * Picks a random item from those still locked each time the screen is activated, and opens the
 * offer with that item's own video type. The pick is kept until the claim, which stores it as
 * unlocked.
 */
#include "meta/item_unlock_screen.h"

#include "core/game_manager.h"
#include "platform/base/random.h"
#include "platform/render/text.h"
#include "platform/scene/registry.h"
#include "platform/ui/image.h"

namespace penny {

ItemUnlockScreen::ItemUnlockScreen() = default;
ItemUnlockScreen::~ItemUnlockScreen() = default;

void ItemUnlockScreen::OnActivate() {
  // A copy, so that dropping the unlocked items leaves the GameManager's list whole.
  std::vector<UnlockableContentItem> locked = *GameManager::Instance->unlockableContent;
  std::erase_if(locked, [](const UnlockableContentItem& record) { return record.IsAlreadyUnlocked(); });
  selectedUnlockable_ = locked.at(Random::Range(0, static_cast<int>(locked.size())));

  item->sprite = selectedUnlockable_.item;
  // A price of 0 hides the whole panel.
  pricePanel->SetActive(selectedUnlockable_.price > 0);
  txtPrice->text = std::to_string(selectedUnlockable_.price);
  Open({.video = selectedUnlockable_.rewardType});
}

void ItemUnlockScreen::OnClaimed() {
  selectedUnlockable_.Unlock();
  Hide();
}

REGISTER_COMPONENT(ItemUnlockScreen);

}  // namespace penny
