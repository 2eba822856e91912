/*
 * Builds a small set of levels as YAML text, launches the game on them and gives the tests short
 * ways to tap, wait and read the screen. Each launch goes through Launch, which also installs the
 * fixture as the receiver of events and loads the one premium story. What the game reports then
 * arrives in Send, which keeps purchases and videos for the tests to compare.
 */
#include "game/meta/meta_fixture.h"

#include <fmt/core.h>

#include "core/level/sub_level.h"
#include "platform/render/text.h"
#include "platform/scene/registry.h"
#include "platform/skeleton/skeleton.h"
#include "platform/ui/image.h"

namespace penny {
namespace {

class OneTapLevel final : public SubLevel {
 public:
  // The name "Win" is what the button in Level refers to in its onClick.
  OneTapLevel() { Expose("Win", &OneTapLevel::Success); }

 private:
  void CheckOutVIPLevel() override { OfferPremiumStory(0); }
};

REGISTER_COMPONENT(OneTapLevel);

// `flags` fills the braces of OneTapLevel, and `more` becomes its sibling under "level", at an
// indent of two. The doubled braces are fmt's way of writing a literal one.
std::string Level(const std::string& flags, const std::string& more = "") {
  return fmt::format("win: {{Button: {{size: [2, 2], onClick: Win}}}}\nlevel:\n  OneTapLevel: {{{}}}\n  {}", flags,
                     more);
}

std::string LevelWithReward(const std::string& reward) {
  return Level("hasExclusiveReward: true", "ExclusiveReward: {" + reward + "}");
}

Files Fixtures() {
  return {
      {"scenes/pieces/level_order.yaml",
       "GameManager: {levelOrder: [Plain, Lucky, PetPrize, SofaPrize, SkinPrize, Teaser, Plain, Plain]}"},
      {"scenes/Plain.yaml", Level("")},
      {"scenes/Lucky.yaml",
       Level("", "children: {find: {use: lucky_item, with: {id: test, picture: props/lucky#purse}, at: [3, 2]}}")},
      {"scenes/PetPrize.yaml",
       LevelWithReward("exclusiveRewardType: pet, id: pet7, typeStr: EXCLUSIVE_PET, sprite: home/pets#dragon")},
      {"scenes/SofaPrize.yaml", LevelWithReward("exclusiveRewardType: decoration, id: sofa5, "
                                                "typeStr: EXCLUSIVE_DECORATION, sprite: home/sofas#pickle")},
      {"scenes/SkinPrize.yaml", LevelWithReward("exclusiveRewardType: skin, id: Princess, typeStr: EXCLUSIVE_SKIN")},
      {"scenes/Teaser.yaml", Level("vipAtEnd: true, isEndOfChapter: true")},
      {"scenes/StoryStart.yaml", Level("isVipLevel: true")},
      {"scenes/StoryEnd.yaml", Level("isVipLevel: true, isEndOfVipStory: true")},
  };
}

constexpr const char* kStory =
    "{id: 9, title: LOBBY_PETS, coverImage: home/windows#cabin, scenes: [StoryStart, StoryEnd]}";

}  // namespace

// `content` is declared before `game` in the class, so the folder exists by the time its path is
// passed on.
MetaTest::MetaTest() : content(Fixtures()), game({.fixtures = {content.Path()}}) { Prefs::SetInt("SessionCount", 1); }

// The receiver and the story belong to the running game, so both are set again after each launch,
// and Restart must come through here too.
void MetaTest::Launch() {
  game.LaunchInto("Lobby");
  game.Run(2s);
  Services::Current()->Provide<SocialEvents>(*this);
  Decode(Data::Parse(kStory, "story"), *GameManager::Instance->vipLevels, *GameManager::Instance->node);
}

void MetaTest::EnterLobby(int coins) {
  Prefs::SetInt("Coins", coins);
  Launch();
}

void MetaTest::Restart() {
  game.Restart();
  Launch();
}

// Levels count from 1 in levelOrder, so 2 is Lucky and 6 is Teaser. A failed ASSERT leaves only
// this helper, and the test itself runs on.
void MetaTest::EnterLevel(int level) {
  GameManager::SetMaxUnlockedLevel(level);
  game.Tap("startButton");
  ASSERT_TRUE(game.RunUntil([] { return Harness::CanTap("win"); }));
}

void MetaTest::Open(const std::string& button) {
  game.Tap(button);
  game.Run(1.1s);
}

void MetaTest::WatchVideo(const std::string& button) {
  game.Tap(button);
  ASSERT_TRUE(game.FinishAd()) << button << " played no video";
}

std::string MetaTest::TextOf(const std::string& name) { return Harness::Get<Text>(name).text; }

std::string MetaTest::PictureIn(const std::string& image) {
  const Image& shown = Harness::Get<Image>(image);
  return shown.enabled && *shown.sprite ? shown.sprite->Name() : "";
}

std::string MetaTest::SkinOf(const std::string& skeleton) { return Harness::Get<Skeleton>(skeleton).SkinName(); }

// The last parameter must be a string and carry the detail: an event "currency_spent" that ends in
// "sofa" is kept as "currency_spent sofa".
void MetaTest::Send(const std::string& event, const EventParameters& parameters) {
  if (event != "currency_spent" && event != "rv_complete") return;
  reported.push_back(event + " " + std::get<std::string>(parameters.back().second));
}

}  // namespace penny
