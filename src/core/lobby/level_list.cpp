/*
 * Builds the lobby's grid of levels. The list creates one button per level and gives it its
 * number; on its own first frame each button compares that number with the highest unlocked level
 * and takes its look from the result. The number therefore has to be set before that frame.
 */
#include <algorithm>

#include "core/game_manager.h"
#include "platform/render/text.h"
#include "platform/scene/builder.h"
#include "platform/scene/registry.h"
#include "platform/ui/button.h"
#include "platform/ui/grid.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_list.h"

namespace penny {
namespace {

/// One level of the list: won, next to play, or still locked.
class LevelButton final : public Component {
 public:
  Field<int> id{this, "id", 0};

 private:
  Ref<Button> btn{this, "btn"};
  Ref<Image> imgButton{this, "imgButton"};
  Ref<Text> txtLevel{this, "txtLevel"};
  Field<Art> spriteLocked{this, "spriteLocked"};
  Field<Art> spriteUnlocked{this, "spriteUnlocked"};
  Field<Art> spriteCompleted{this, "spriteCompleted"};
  Ref<Node> check{this, "check"};
  Ref<Node> padlock{this, "padlock"};

  void OnFirstFrame() override {
    txtLevel->text = std::to_string(*id);
    // With 7 as the highest unlocked level, 1 to 6 show as won, 7 as open and 8 onwards as locked.
    if (id < GameManager::MaxUnlockedLevel()) {
      SetCompleted();
    } else if (id == GameManager::MaxUnlockedLevel()) {
      SetUnlocked();
    } else {
      SetLocked();
    }
  }

  void SetCompleted() {
    SetUnlocked();
    // Has to follow SetUnlocked, which sets the sprite of an open level.
    imgButton->sprite = spriteCompleted;
    check->SetActive(true);
  }

  void SetUnlocked() {
    imgButton->sprite = spriteUnlocked;
    txtLevel->node->SetActive(true);
    padlock->SetActive(false);
    btn->clicked.Replace(this, [this] { GameManager::Instance->LoadLevel(id); });
  }

  // Adds no click handler, so a locked level does not load from here.
  void SetLocked() {
    imgButton->sprite = spriteLocked;
    txtLevel->node->SetActive(false);
  }
};

/// Fills a scrolling grid with a button for each level of the level order, and starts at the one to play next.
class LevelList final : public Component {
  Ref<ScrollList> list{this, "list"};
  Ref<Grid> grid{this, "grid"};

  void OnFirstFrame() override {
    const int lastLevel = GameManager::Instance->MaxLevelCount - 1;
    for (int level = 1; level <= lastLevel; ++level) {
      Node& button = Instantiate("lobby/level_button", grid->node);
      button.name = "level" + std::to_string(level);
      button.Get<LevelButton>()->id = level;
    }
    grid->Arrange();
    // Children count from 0, hence the minus 1. Once the last level is won the maximum lies one
    // past the list: with 99 levels it is 100, which is cut to 99 and reveals child 98.
    list->Reveal(*grid->node->Children()[std::min(GameManager::MaxUnlockedLevel(), lastLevel) - 1]);
  }
};

REGISTER_COMPONENT(LevelButton);
REGISTER_COMPONENT(LevelList);

}  // namespace
}  // namespace penny
