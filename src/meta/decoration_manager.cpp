#include "meta/decoration_manager.h"

#include <algorithm>

#include "meta/decoration_purchase_button.h"
#include "platform/scene/registry.h"
#include "platform/tween/tween.h"
#include "platform/ui/image.h"

namespace penny {
namespace {

/// A category whose stored choice is none of its items goes back to item 0.
void ForgetUnknownChoices(const std::vector<DecorationPurchaseButton*>& buttons) {
  for (const DecorationPurchaseButton* button : buttons) {
    const auto isTheChoice = [&](const DecorationPurchaseButton* other) {
      return *other->item_prefix == *button->item_prefix && other->IsCurrent();
    };
    if (button->id == 0 && std::ranges::none_of(buttons, isTheChoice)) button->MakeCurrent();
  }
}

}  // namespace

DecorationManager::DecorationManager() : ShopPanel(100) { Expose("SelectTab", &DecorationManager::SelectTab); }
DecorationManager::~DecorationManager() = default;

void DecorationManager::OnLoad(const Data& values) {
  if (tabs->empty() || tabs->size() != tabButtons->size()) values.Fail("expected one tab button for each of the tabs");
}

void DecorationManager::OnCreate() {
  ShopPanel::OnCreate();
  ForgetUnknownChoices(node->FindAllInChildren<DecorationPurchaseButton>());
}

void DecorationManager::OnFirstFrame() { Start(&DecorationManager::SetDefaultsDelayed); }

Sequence DecorationManager::SetDefaultsDelayed() {
  // Every page stays active until its buttons have had their first frame, and so have furnished the room.
  co_await NextFrame{};
  SelectTab(tabs[0]);
}

void DecorationManager::SelectTab(Handle<Node> tab) {
  for (size_t i = 0; i < tabs->size(); ++i) {
    const bool selected = tabs[i] == tab;
    tabs[i]->SetActive(selected);
    tween::Fade(tabButtons[i], selected ? 1 : 0.5F, 0s);
  }
}

REGISTER_COMPONENT(DecorationManager);

}  // namespace penny
