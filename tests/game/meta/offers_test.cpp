/*
 * Plays levels to their end, or to a lucky find, and follows the offers that come up. Win enters a
 * level and taps it won, and Await then waits for one offer and checks that the other two are
 * closed. The tests claim or decline each offer, and restart where they need to see what was
 * stored. Several tap a claim button again once it has been answered, to show that it counts once.
 */
#include "game/meta/meta_fixture.h"
#include "meta/decoration_purchase_button.h"
#include "platform/ui/hit_test.h"

namespace penny {
namespace {

using testing::ElementsAre;
using testing::EndsWith;

class Offers : public MetaTest {
 protected:
  /// Waits for a level-end offer, which must be the only one that is open.
  void Await(const std::string& screen) {
    // A fatal failure here returns from Await alone, so the caller's next steps still run.
    ASSERT_TRUE(game.RunUntil([&] { return Harness::IsShown(screen); }, 5s)) << screen;
    for (const char* other : {"exclusiveUnlockScreen", "itemUnlockScreen", "skinUnlockScreen"}) {
      EXPECT_EQ(Harness::IsShown(other), other == screen) << other;
    }
  }

  void Win(int level) {
    EnterLevel(level);
    game.Tap("win");
  }

  static int UnlockedItemCount() {
    const auto& items = *GameManager::Instance->unlockableContent;
    return static_cast<int>(std::ranges::count_if(items, &UnlockableContentItem::IsAlreadyUnlocked));
  }
};

TEST_F(Offers, TheExclusiveTheItemAndTheSkinFollowAFirstWinInTurn) {
  // Progress is stored high enough for this single win to bring the skin offer as well, after the
  // exclusive and the item.
  Prefs::SetInt("NextSkinProgress", 68);
  Prefs::SetInt("LastDisplayedSkinID", 99);
  EnterLobby(0);
  Win(5);

  Await("exclusiveUnlockScreen");
  EXPECT_EQ(SkinOf("animatedSprite"), "Princess");
  WatchVideo("exclusiveUnlockScreen/claim");
  EXPECT_EQ(Prefs::GetString("skin_current"), "Princess");
  // A second tap on the same spot must not claim anything more. The list of reports below would
  // show an extra entry.
  game.TapAt(ScreenPointOf(Harness::Get("exclusiveUnlockScreen/claim")));

  Await("itemUnlockScreen");
  // The test doesn't fix which item is offered, so its picture is noted before the claim and used
  // after the restart to find the tile. For the same reason the report is matched by its ending.
  const std::string offered = PictureIn("itemUnlockScreen/item");
  WatchVideo("itemUnlockScreen/claim");

  Await("skinUnlockScreen");
  EXPECT_EQ(SkinOf("skinUnlockScreen/girl"), "Sporty");
  WatchVideo("skinUnlockScreen/claim");
  EXPECT_THAT(reported, ElementsAre("rv_complete exclusive_skin_reward", EndsWith("_reward_level"),
                                    "rv_complete skin_reward_level"));

  Restart();
  EXPECT_EQ(SkinOf("home/girl"), "Sporty");
  EXPECT_FALSE(Harness::IsShown("princess/txtPrice"));
  const auto tiles = Harness::Get("shops").FindAllInChildren<DecorationPurchaseButton>();
  // The sprite is tested first because a tile may have none.
  const auto tile = std::ranges::find_if(tiles, [&](auto* t) { return *t->sprite && t->sprite->Name() == offered; });
  ASSERT_NE(tile, tiles.end());
  EXPECT_EQ(LabelOf((*tile)->node->name), "OWNED");
}

TEST_F(Offers, AnExclusivePetOrDecorationIsShownAndOwnedAndLeavesTheSkinAlone) {
  struct Case {
    int level;
    std::string preview, picture, tile;
  };
  // Chef is owned and worn beforehand, so a claim that wrongly changed the skin would show. The
  // restart in each round both proves that the item was stored and returns to the lobby for the
  // next level.
  Prefs::SetInt("Chef", 1);
  Prefs::SetString("skin_current", "Chef");
  EnterLobby(0);
  for (const auto& [level, preview, picture, tile] : {Case{3, "petSprite", "home/pets#dragon", "dragon"},
                                                      Case{4, "staticSprite", "home/sofas#pickle", "pickleSofa"}}) {
    Win(level);
    Await("exclusiveUnlockScreen");
    EXPECT_TRUE(Harness::IsShown(preview));
    EXPECT_FALSE(Harness::IsShown("animatedSprite"));
    EXPECT_EQ(PictureIn(preview), picture);
    WatchVideo("exclusiveUnlockScreen/claim");
    Restart();
    EXPECT_EQ(LabelOf(tile), "OWNED");
    EXPECT_EQ(Prefs::GetString("skin_current"), "Chef");
  }
}

TEST_F(Offers, AnOwnedExclusiveIsSkippedAndAnOfferCanBeDeclinedAfterAWhile) {
  // "pet7" is the id of level 3's reward, and 1 marks it as owned, so the item offer comes first.
  Prefs::SetInt("pet7", 1);
  EnterLobby(0);
  Win(3);
  Await("itemUnlockScreen");
  game.Run(2.4s);
  EXPECT_FALSE(Harness::CanTap("itemUnlockScreen/lose"));
  // The button is still dead after 2.4 s and must take a tap within the next 0.3 s. The claim is
  // then tapped while the screen closes, and must start no video and unlock nothing.
  game.Tap("itemUnlockScreen/lose", 0.3s);
  game.TapAt(ScreenPointOf(Harness::Get("itemUnlockScreen/claim")));
  game.Run(0.45s);
  EXPECT_FALSE(Harness::IsShown("itemUnlockScreen"));
  EXPECT_FALSE(game.FinishAd());
  EXPECT_EQ(UnlockedItemCount(), 0);
}

TEST_F(Offers, TheItemOnOfferIsOneThatThePlayerLacks) {
  EnterLobby(0);
  for (const UnlockableContentItem& item : GameManager::Instance->unlockableContent) {
    // With all but one item unlocked, the choice is forced: clock5, the cuckoo clock. Level 7 is a
    // plain level, so no exclusive comes before it.
    if (item.id != "clock5") item.Unlock();
  }
  Win(7);
  Await("itemUnlockScreen");
  EXPECT_EQ(PictureIn("itemUnlockScreen/item"), "home/clocks#cuckoo");
  EXPECT_FALSE(Harness::IsShown("pricePanel")) << "it has no price in coins";
}

TEST_F(Offers, ALuckyFindStopsTheLevelAndPaysOnce) {
  EnterLobby(0);
  EnterLevel(2);
  game.Tap("find");
  EXPECT_EQ(PictureIn("itemImage"), "props/lucky#purse");
  const double foundAt = Time::Now();
  game.Run(4s);
  // At a thousandth of normal speed, 4 s of play move the game's clock by about 0.004 s, which is
  // under the limit.
  EXPECT_LT(Time::Now() - foundAt, 0.01);

  WatchVideo("luckyFindScreen/claim");
  EXPECT_EQ(Time::Scale(), 1);
  game.Run(0.7s);
  EXPECT_FALSE(Harness::CanTap("luckyFindScreen/claim"));
  game.Run(0.8s);
  EXPECT_FALSE(Harness::IsShown("luckyFindScreen"));
  EXPECT_EQ(GameManager::Coins(), 200);
  EXPECT_THAT(reported, ElementsAre("rv_complete money_case_level"));
}

// The find slows the game's clock a thousandfold, which must not hold the cover of the restart over the screen.
TEST_F(Offers, ALuckyFindTappedAsARestartBeginsCanStillBeAnswered) {
  EnterLobby(0);
  EnterLevel(2);
  GameManager::Instance->RestartLoadedLevel();
  game.Tap("find");
  game.Tap("luckyFindScreen/lose", 5s);
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_TRUE(game.RunUntil([] { return Harness::CanTap("win"); }, 2s));
  EXPECT_FALSE(Harness::IsShown("find"));
}

TEST_F(Offers, ADeclinedLuckyFindIsGoneForGood) {
  EnterLobby(0);
  EnterLevel(2);
  game.Tap("find");
  game.Tap("luckyFindScreen/lose", 3s);
  EXPECT_EQ(Time::Scale(), 1);
  Restart();
  EnterLevel(2);
  // The refusal is stored, so the item stays away even in a new launch.
  EXPECT_FALSE(Harness::IsShown("find"));
  EXPECT_EQ(GameManager::Coins(), 0);
}

}  // namespace
}  // namespace penny
