/*
 * Buys and wears skins with coins and videos, and checks Penny's skeleton, the colour of the tiles
 * and the stored prefs. Yellow marks the tile that is worn and white the others, while a red price
 * means too few coins. Other tests cover a first launch, an exclusive skin and a stored name that
 * no skin has.
 */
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
  // Clears the session count that the fixture's constructor stored, so this launch is a first one
  // and goes straight to a level.
  Prefs::DeleteAll();
  game.Launch();
  game.RunUntilScene("Plain");
  EXPECT_EQ(Prefs::GetString("skin_current"), "Normal");
  EXPECT_EQ(Prefs::GetInt("Normal"), 1);
  EXPECT_FALSE(Prefs::HasKey("Chef"));
}

TEST_F(SkinShop, CoinsAndVideosBuySkinsWhichPennyKeepsOn) {
  EnterLobby(500);
  Open("skinsButton");
  WatchVideo("pirate/btnSelect");
  EXPECT_EQ(SkinOf("home/girl"), "Pirate");
  EXPECT_EQ(*Harness::Get<Text>("detective/txtPrice").color, colors::kWhite);

  TapTile("chef");
  // The second tap must not charge again: 500 less 300 leaves 200. That is also too little for the
  // detective, whose price turns from white to red.
  TapTile("chef");
  EXPECT_EQ(GameManager::Coins(), 200);
  EXPECT_THAT(reported, ElementsAre("rv_complete skin_reward", "currency_spent skin"));
  EXPECT_EQ(ColorOf("chef"), colors::kYellow);
  EXPECT_EQ(ColorOf("pirate"), colors::kWhite);
  EXPECT_EQ(*Harness::Get<Text>("detective/txtPrice").color, colors::kRed);

  const Skeleton& penny = Harness::Get<Skeleton>("home/girl");
  EXPECT_EQ(penny.AnimationName(), AnimationNames::MAIN_VICTORY);
  game.Run(penny.Duration() + 0.1s);
  EXPECT_EQ(penny.AnimationName(), AnimationNames::MAIN_HAPPY_IDLE);

  TapTile("detective");
  EXPECT_TRUE(Harness::IsShown("outOfCoinsScreen"));
  Restart();
  EXPECT_EQ(SkinOf("home/girl"), "Chef");
  EXPECT_FALSE(Harness::IsShown("pirate/txtPrice"));
}

TEST_F(SkinShop, AnExclusiveSkinOnlyShowsANotice) {
  EnterLobby(5000);
  Open("skinsButton");
  TapTile("princess");
  game.Run(1.7s);
  EXPECT_TRUE(Harness::IsShown("exclusiveInfo"));
  // The notice is still up after 1.7 s and must be gone by 1.9 s.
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
