#include "core/level/animation_names.h"
#include "game/meta/meta_fixture.h"
#include "platform/render/text.h"
#include "platform/skeleton/skeleton.h"
#include "platform/ui/image.h"

namespace penny {
namespace {

using testing::ElementsAre;

using SkinShop = MetaTest;

Color ColorOf(const std::string& tile) { return Harness::Get<Image>(tile + "/btnSelect").color; }

TEST_F(SkinShop, ANewPlayerWearsNormalBeforeLevelOne) {
  Prefs::DeleteAll();
  game.Launch();
  game.RunUntilScene("Plain");
  EXPECT_EQ(Prefs::GetString("skin_current"), "Normal");
  EXPECT_EQ(Prefs::GetInt("Normal"), 1);
  EXPECT_FALSE(Prefs::HasKey("Chef"));
}

TEST_F(SkinShop, AnExclusiveSkinOnlyShowsANotice) {
  EnterLobby(5000);
  Open("skinsButton");
  TapTile("princess");
  game.Run(1.7s);
  EXPECT_TRUE(Harness::IsShown("exclusiveInfo"));
  game.Run(0.2s);
  EXPECT_FALSE(Harness::IsShown("exclusiveInfo"));
  EXPECT_FALSE(Prefs::HasKey("Princess"));
  EXPECT_EQ(GameManager::Coins(), 5000);
}

TEST_F(SkinShop, AStoredSkinThatDoesNotExistGivesNormal) {
  Prefs::SetString("skin_current", "Mermaid");
  EnterLobby(0);
  EXPECT_EQ(SkinOf("home/girl"), "Normal");
  EXPECT_EQ(ColorOf("normal"), colors::kYellow);
}

}  // namespace
}  // namespace penny
