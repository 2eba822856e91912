/*
 * Checks that the lobby's shop tiles, the level-end offers and the exclusive rewards in the scenes
 * agree, and that clashing keys are refused at load. The first two tests index the tiles under
 * "shops" by key and look the offers and rewards up in that index. The third builds bad scenes and
 * decodes a bad story while the lobby is running, and reads both names out of the error text.
 */
#include <map>

#include "game/meta/meta_fixture.h"
#include "meta/decoration_purchase_button.h"
#include "meta/exclusive_reward.h"
#include "meta/skin_purchase_button.h"
#include "platform/content/content.h"
#include "platform/scene/builder.h"
#include "platform/scene/scenes.h"
#include "support/test_engine.h"

namespace penny {
namespace {

using testing::AllOf;
using testing::HasSubstr;

using Catalogue = MetaTest;

// The pointers lead into the live lobby, so this needs EnterLobby first and the map is good only
// while that scene lasts. If two tiles had the same key, the later one would replace the earlier.
template <class Tile>
std::map<std::string, const Tile*> TilesBy(std::string (*keyOf)(const Tile&)) {
  std::map<std::string, const Tile*> tiles;
  for (const Tile* tile : Harness::Get("shops").FindAllInChildren<Tile>()) tiles[keyOf(*tile)] = tile;
  return tiles;
}

// Prefix and number are joined, so "sofa" and 5 give "sofa5", the form that offers and non-skin
// rewards use as their id.
auto ItemTiles() {
  return TilesBy<DecorationPurchaseButton>(
      [](const auto& tile) { return *tile.item_prefix + std::to_string(tile.id); });
}
auto SkinTiles() {
  return TilesBy<SkinPurchaseButton>([](const auto& tile) { return *tile.SkinName; });
}

TEST_F(Catalogue, LevelEndOffersAreWhatTheShopsSell) {
  EnterLobby(0);
  const auto items = ItemTiles();
  for (const UnlockableContentItem& offer : GameManager::Instance->unlockableContent) {
    // A missing tile ends the test here, because at() below would throw.
    ASSERT_TRUE(items.contains(offer.id)) << offer.id;
    const DecorationPurchaseButton& tile = *items.at(offer.id);
    EXPECT_TRUE(offer.item == *tile.sprite && offer.price == tile.Price() && !tile.isExclusive) << offer.id;
  }
  const auto skins = SkinTiles();
  for (const std::string& skin : GameManager::Instance->unlockableSkins) {
    EXPECT_TRUE(skins.contains(skin) && !skins.at(skin)->isExclusive) << skin;
  }
}

// A player meets the levels a few at a time, so a clash between two of them shows only when all are loaded in one run.
TEST_F(Catalogue, NoTwoScenesShareAKeyAndEveryExclusiveRewardHasItsTile) {
  EnterLobby(0);
  const auto items = ItemTiles();
  const auto skins = SkinTiles();
  for (const std::string& name : Service<Scenes>().Names()) {
    const auto scene = BuildScene(Service<Content>().Load("scenes/" + name + ".yaml"));
    for (const ExclusiveReward* reward : scene->FindAllInChildren<ExclusiveReward>()) {
      const std::string& id = reward->id;
      if (reward->exclusiveRewardType == ExclusiveRewardType::Skin) {
        EXPECT_TRUE(skins.contains(id) && skins.at(id)->isExclusive) << name;
      } else {
        EXPECT_TRUE(items.contains(id) && items.at(id)->isExclusive && *items.at(id)->sprite == *reward->sprite)
            << name;
      }
    }
  }
}

TEST_F(Catalogue, ContentThatWouldShareAKeyFailsAtLoadWithBothNames) {
  struct Case {
    std::string scene, one, other;
  };
  const std::string pet = "exclusiveRewardType: pet, typeStr: X, sprite: home/pets#cat";
  // "vip91" collides because the fixture's story 9 has a scene 1. The twins share an id, so the
  // message tells them apart by their line in the parsed text.
  const std::vector<Case> cases = {
      {"a: {ExclusiveReward: {id: Normal, " + pet + "}}", "reward 'Normal'", "skin 'Normal'"},
      {"a: {ExclusiveReward: {id: sofa1, exclusiveRewardType: skin, typeStr: X}}", "reward 'sofa1'", "'benchSofa'"},
      {"a: {ExclusiveReward: {id: vip91, " + pet + "}}", "reward 'vip91'", "scene 1 of story 9"},
      {"a: {use: shop/skin_tile, with: {skin: Coins}}", "skin 'Coins'", "the game's own progress"},
      {"sofaSpot: {Image: ~}\nstool: {use: shop/tile, SofaPurchaseButton: {id: 1}}", "'stool'", "'benchSofa'"},
      {"a: {use: lucky_item, with: {id: twin}}\nb: {use: lucky_item, with: {id: twin}}", "(bad:1)", "(bad:2)"},
  };
  EnterLobby(0);
  for (const Case& bad : cases) {
    EXPECT_THAT(ContentErrorOf([&] { BuildScene(Data::Parse(bad.scene, "bad")); }),
                AllOf(HasSubstr(bad.one), HasSubstr(bad.other)));
  }

  // Story 9 followed by scene 0 reads the same as story 90. Story 9 is there to clash with because
  // EnterLobby decoded it.
  VIPLevel story;
  const Data clash = Data::Parse("{id: 90, title: T, coverImage: home/pets#cat, scenes: [Plain]}", "bad");
  EXPECT_THAT(ContentErrorOf([&] { Decode(clash, story, Harness::Get("home")); }),
              AllOf(HasSubstr("story 90"), HasSubstr("scene 0 of story 9")));
}

}  // namespace
}  // namespace penny
