/*
 * Tests launching straight into a scene by name, against a short level order and one premium story
 * written to a temporary folder.
 */
#include "core/game_manager.h"
#include "core/level/sub_level.h"
#include "rehearsal.h"
#include "support/temp_folder.h"

namespace penny {
namespace {

class Booting : public ::testing::Test {
 protected:
  HarnessOptions Options() const {
    HarnessOptions options = WithRehearsal();
    options.fixtures.push_back(folder.Path());
    return options;
  }

  TempFolder folder{{{"scenes/Finale.yaml", "level: {use: rehearsal, Rehearsal: {isVipLevel: true}}"},
                     {"scenes/pieces/game_manager.yaml", R"(
GameManager:
  levelOrder: [Sublevel2, Rehearsal]
  vipLevels: [{id: 4, title: SKIP, coverImage: yard#wall, scenes: [Sublevel7, Finale]}]
children:
  globalUI: {use: global_ui}
)"}}};
  // Must stay below the folder: members are built in order, and Options() reads the folder's path.
  Harness game{Options()};
};

TEST_F(Booting, EntersALevelUnderItsNumberEvenForANewcomer) {
  game.LaunchInto("Rehearsal");
  game.Run(2s);
  EXPECT_EQ(Harness::SceneName(), "Rehearsal");
  // Rehearsal stands second in levelOrder, so its number is 2.
  EXPECT_EQ(GameManager::CurrentLevelObject()->LevelId(), 2);
}

TEST_F(Booting, EntersAPremiumSceneWithinItsStory) {
  game.LaunchInto("Finale");
  ASSERT_NE(GameManager::Instance->currentVIPLevel, nullptr);
  // The story opens with Sublevel7, yet the launch must land on its second scene.
  EXPECT_EQ(GameManager::Instance->currentVIPLevel->CurretSceneName(), "Finale");
}

}  // namespace
}  // namespace penny
