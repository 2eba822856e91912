/*
 * Buys and selects items in the room and pet shops with coins and videos, and checks the picture
 * in the room, the label on the tile, the balance and the reports. Most tests enter the lobby with
 * a chosen balance, open a shop and tap tiles by name. Restarts and preset prefs show what is
 * stored and how odd stored values are met.
 */
#include <set>

#include "core/level/animation_names.h"
#include "game/meta/meta_fixture.h"
#include "meta/decoration_purchase_button.h"
#include "platform/engine.h"
#include "platform/render/text.h"
#include "platform/skeleton/skeleton.h"
#include "platform/tween/tween.h"
#include "platform/ui/hit_test.h"
#include "platform/ui/image.h"

namespace penny {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using RoomShop = MetaTest;

const DecorationPurchaseButton& Tile(const std::string& name) { return Harness::Get<DecorationPurchaseButton>(name); }

// The last three are names of tiles. The prefix builds the other names: "sofa" gives the tab
// "sofaTab", the place "sofaSpot" and the report "sofa_reward".
struct Category {
  std::string prefix, free, forCoins, forVideo;
};

TEST_F(RoomShop, EveryCategorySellsForCoinsAndForAVideoAndKeepsItAfterARestart) {
  const std::vector<Category> categories = {
      {"sofa", "plainSofa", "kittySofa", "cloudSofa"},
      {"wall", "stripesWall", "bricksWall", "jungleWall"},
      {"floor", "planksFloor", "discoFloor", "beachFloor"},
      {"carpet", "ovalCarpet", "pondCarpet", "melonCarpet"},
      {"window", "cityWindow", "cabinWindow", "portholeWindow"},
      {"curtain", "tiedCurtain", "ivyCurtain", "fairyLightsCurtain"},
      {"lamp", "shadeLamp", "rocketLamp", "lavaLamp"},
      {"clock", "roundClock", "owlClock", "cuckooClock"},
  };
  // The balance has to cover the coin item of all eight categories, since nothing tops it up on
  // the way.
  EnterLobby(5000);
  Open("roomButton");
  for (const auto& [prefix, free, forCoins, forVideo] : categories) {
    SCOPED_TRACE(prefix);
    Open(prefix + "Tab");
    EXPECT_EQ(LabelOf(free), "SELECTED");
    EXPECT_EQ(PictureIn(prefix + "Spot"), Tile(free).sprite->Name());

    const int before = GameManager::Coins();
    // ElementsAre compares the whole list, so the reports of the previous category must go first.
    reported.clear();
    WatchVideo(forVideo + "/btnSelect");
    EXPECT_EQ(PictureIn(prefix + "Spot"), Tile(forVideo).sprite->Name());
    EXPECT_FALSE(tween::IsTweening(Tile(forVideo))) << "an owned tile still rocks";
    TapTile(forCoins);
    EXPECT_EQ(GameManager::Coins(), before - Tile(forCoins).Price());
    EXPECT_THAT(reported, ElementsAre("rv_complete " + prefix + "_reward", "currency_spent " + prefix));
    // The item chosen last is the one selected. The default and the video item stay owned.
    EXPECT_THAT((std::vector{LabelOf(free), LabelOf(forVideo), LabelOf(forCoins)}),
                ElementsAre("OWNED", "OWNED", "SELECTED"));
  }

  Restart();
  for (const auto& [prefix, free, forCoins, forVideo] : categories) {
    EXPECT_EQ(PictureIn(prefix + "Spot"), Tile(forCoins).sprite->Name());
    EXPECT_EQ(LabelOf(forVideo), "OWNED");
  }
}

TEST_F(RoomShop, ADoubleTapChargesOnceAndNoFrameIsStoredHalfPaid) {
  EnterLobby(700);
  Open("roomButton");
  std::set<std::pair<int, int>> stored;
  const Trackable watcher;
  // Notes coins and ownership at each commit, and the set keeps each distinct pair once. A
  // purchase for 300 may leave only (700, 0) and (400, 1). A pair like (400, 0) would be a
  // half-paid frame, and (100, 1) a second charge.
  Service<FramePhases>().commit.Subscribe(&watcher,
                                          [&] { stored.emplace(Prefs::GetInt("Coins"), Prefs::GetInt("sofa2")); });
  // One frame before the purchase, so that the starting pair is recorded too.
  game.Step();
  TapTile("kittySofa");
  TapTile("kittySofa");
  game.Run(1s);
  EXPECT_THAT(stored, ElementsAre(std::pair(400, 1), std::pair(700, 0)));
}

TEST_F(RoomShop, APurchaseCheersPennyAndClearsTheBadge) {
  EnterLobby(100);
  EXPECT_TRUE(Harness::IsShown("decorationsBadge"));
  EXPECT_FALSE(Harness::IsShown("petsBadge")) << "the exclusive pet has no price, but is not for sale";
  Open("roomButton");
  // Lets Penny settle into her idle animation, so that the change to the victory one can come only
  // from the purchase.
  game.Run(5s);
  const Skeleton& penny = Harness::Get<Skeleton>("home/girl");
  ASSERT_EQ(penny.AnimationName(), AnimationNames::MAIN_HAPPY_IDLE);
  TapTile("benchSofa");
  EXPECT_EQ(penny.AnimationName(), AnimationNames::MAIN_VICTORY);
  EXPECT_FALSE(Harness::IsShown("decorationsBadge"));
}

// The cat costs 200 and the player has 150. Closing the offer changes nothing, and the video adds
// 200 for a balance of 350, but the cat must still be tapped again to be bought.
TEST_F(RoomShop, TooFewCoinsOpenAnOfferThatPaysButBuysNothing) {
  EnterLobby(150);
  Open("petsButton");
  EXPECT_EQ(*Harness::Get<Text>("cat/txtPrice").color, colors::kRed);
  TapTile("cat");
  game.Tap("outOfCoinsScreen/closeButton");
  EXPECT_EQ(GameManager::Coins(), 150);

  TapTile("cat");
  game.Tap("outOfCoinsScreen/btnClaim");
  game.TapAt(ScreenPointOf(Harness::Get("outOfCoinsScreen/btnClaim")));
  ASSERT_TRUE(game.FinishAd());
  // The claim was tapped twice, and only one video may have come of it.
  EXPECT_FALSE(game.FinishAd());
  EXPECT_FALSE(Harness::IsShown("outOfCoinsScreen"));
  EXPECT_EQ(GameManager::Coins(), 350);
  EXPECT_EQ(LabelOf("cat"), "200");

  TapTile("cat");
  EXPECT_EQ(PictureIn("petSpot"), "home/pets#cat");
  EXPECT_EQ(*Harness::Get<Text>("cat/txtPrice").color, colors::kWhite);
  TapTile("noPet");
  EXPECT_EQ(PictureIn("petSpot"), "");
  EXPECT_THAT(reported, ElementsAre("rv_complete currency", "currency_spent pet"));
}

TEST_F(RoomShop, ThePandaTakesThreeVideosAcrossARestartAndThePigletOne) {
  // Looks the tile up at each call, because the restart in between launches the lobby again and a
  // kept reference would belong to the earlier one.
  const auto greenMarks = [] {
    return std::ranges::count_if(Tile("panda").rewardedBars, [](auto mark) { return *mark->color == colors::kGreen; });
  };
  EnterLobby(0);
  Open("petsButton");
  EXPECT_TRUE(Harness::IsShown("piglet/glow"));
  WatchVideo("piglet/btnSelect");
  EXPECT_FALSE(Harness::IsShown("piglet/glow"));
  game.Run(1s);
  WatchVideo("panda/btnSelect");
  EXPECT_EQ(greenMarks(), 1);

  Restart();
  Open("petsButton");
  WatchVideo("panda/btnSelect");
  EXPECT_EQ(greenMarks(), 2);
  // Two of three videos don't give the panda, so the piglet from before the restart is still the
  // pet on show.
  EXPECT_EQ(PictureIn("petSpot"), "home/pets#piglet");
  game.Run(1s);
  WatchVideo("panda/btnSelect");
  EXPECT_EQ(PictureIn("petSpot"), "home/pets#panda");
  EXPECT_FALSE(Harness::IsShown("panda/marks"));
  EXPECT_EQ(LabelOf("piglet"), "OWNED");
}

TEST_F(RoomShop, NoCoinsBuyAnExclusiveItem) {
  EnterLobby(5000);
  Open("roomButton");
  TapTile("pickleSofa");
  EXPECT_TRUE(Harness::IsShown("toastManager/toast"));
  EXPECT_EQ(PictureIn("sofaSpot"), "home/sofas#plain");
  EXPECT_THAT(reported, IsEmpty());
}

TEST_F(RoomShop, ATabShowsOnlyItsPage) {
  EnterLobby(0);
  Open("roomButton");
  EXPECT_TRUE(Harness::CanTap("plainSofa/btnSelect"));
  Open("lampTab");
  EXPECT_FALSE(Harness::IsShown("plainSofa"));
  EXPECT_EQ(Harness::Get<Image>("lampTab").color->a, 1);
  EXPECT_EQ(Harness::Get<Image>("sofaTab").color->a, 0.5F);
}

TEST_F(RoomShop, EveryShopHidesTheBannerAndLeavesTheRoomInPlaceHoweverSoonItCloses) {
  EnterLobby(0);
  const Node& room = Harness::Get("home");
  // Taken before any shop opens. If closing a shop early left the room off its place, comparing
  // with a later position could miss the drift.
  const Vec3 restingPlace = room.localPosition;
  for (const char* shop : {"roomButton", "petsButton", "skinsButton"}) {
    game.Tap(shop);
    EXPECT_FALSE(Harness::IsShown("banner"));
    game.Tap("btnHide");
    // Guards the point of the test: the shop must be closed while the room is still moving, or the
    // interrupted case isn't covered.
    ASSERT_GT(room.localScale.x, 0.8F) << "the room should still be on its way";
    game.Run(1.1s);
    EXPECT_EQ(room.localPosition, restingPlace) << shop;
    EXPECT_EQ(room.localScale, Vec3(1));
    EXPECT_TRUE(Harness::IsShown("banner"));
  }
}

TEST_F(RoomShop, AStoredItemThatDoesNotExistGivesTheDefault) {
  // Three ways for a stored choice to be useless: a number with no tile, a negative number, and
  // text where a number belongs. The large count of watched videos has no check of its own, but
  // the lobby has to load with it.
  Prefs::SetInt("sofa_current", 99);
  Prefs::SetInt("wall_current", -1);
  Prefs::SetString("lamp_current", "lava");
  Prefs::SetInt("pet6_rvWatched", 40);
  EnterLobby(0);
  EXPECT_EQ(PictureIn("sofaSpot"), "home/sofas#plain");
  EXPECT_EQ(PictureIn("wallSpot"), "home/walls#stripes");
  EXPECT_EQ(PictureIn("lampSpot"), "home/lamps#shade");
}

}  // namespace
}  // namespace penny
