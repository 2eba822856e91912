/*
 * A find in a level that can be tapped once. Its stored key decides on the first frame whether it
 * hides or starts to move; a tap opens the coin offer and sets the key.
 */
#include "core/game_manager.h"
#include "meta/key_registry.h"
#include "meta/lucky_find_screen.h"
#include "platform/scene/registry.h"
#include "platform/store/prefs.h"
#include "platform/tween/tween.h"

namespace penny {
namespace {

/// A treasure that glows somewhere in a level until the player has tapped it once.
class LuckyFindItem final : public Component {
  Field<std::string> itemId{this, "itemId"};
  Ref<Node> rays{this, "rays"};
  Field<Art> luckyItemSprite{this, "luckyItemSprite"};

  std::string Key() const { return "lucky" + *itemId; }

  void OnLoad(const Data& values) override {
    // Owned, not granted, since two items with one id would share their state, and tapping one
    // would use up both.
    Service<KeyRegistry>().Own(Key(), KeyRegistry::Kind::LuckyItem, "lucky item '" + *itemId + "'", values["itemId"]);
  }

  void OnFirstFrame() override {
    if (Prefs::GetInt(Key()) == 1) {
      node->SetActive(false);
      return;
    }
    tween::RotateZ(rays, 45, 0.5s).Relative().Linear().Forever(Loop::Incremental);
    tween::PunchScale(node, 0.05F, 0.8s).Forever();
  }

  void OnTap() override {
    GameManager::Instance->globalUI->luckyFindScreen->Show(luckyItemSprite);
    // Stored at the tap and not at the claim, so declining the coins uses up the item too.
    Prefs::SetInt(Key(), 1);
    node->SetActive(false);
  }
};

REGISTER_COMPONENT(LuckyFindItem);

}  // namespace
}  // namespace penny
