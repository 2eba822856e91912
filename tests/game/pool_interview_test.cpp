// What the table of outcomes cannot see at the two interviews by the pool.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/level/speech_bubble.h"
#include "core/text/strings.h"
#include "platform/skeleton/skeleton.h"
#include "platform/store/prefs.h"
#include "playtest/playthrough.h"

namespace penny {
namespace {

struct Stance {
  Vec3 place;
  float turn;
};

/// Where the manager stands, and how he is turned, each time he says `line`.
std::vector<Stance> StancesAt(const std::string& line, const Picks& picks) {
  std::vector<Stance> stances;
  Trackable listener;
  SpeechBubble::lineSaid.Subscribe(&listener, [&](SpeechBubble*, const std::string& text) {
    if (text == Strings::Get(line)) {
      const Node& manager = *Harness::Find("manager");
      stances.push_back({manager.Position(), manager.Rotation().y});
    }
  });
  Play({.scene = "Sublevel45", .picks = picks});
  SpeechBubble::lineSaid.Unsubscribe(&listener);
  return stances;
}

// He walks off after a wrong answer; when the question is asked again after a continue, he is back on his marker and
// faces Penny, in the second scene and in the third.
TEST(PoolInterview, AContinueFindsTheManagerBackInHisPlaceFacingPenny) {
  struct Case {
    std::string question;
    Picks picks;
  };
  for (const auto& [question, picks] : {Case{"PoolInterview_2_MANAGER_2", {"1", "1", "continue"}},
                                        Case{"PoolInterview_3_MANAGER_2", {"1", "0", "0", "continue"}}}) {
    const std::vector<Stance> stances = StancesAt(question, picks);
    ASSERT_EQ(stances.size(), 2U) << question;
    EXPECT_LT(Length(stances[1].place - stances[0].place), 0.01F) << question;
    EXPECT_NEAR(stances[1].turn, 0, 0.01F) << question;
  }
}

/// Takes the job in the second interview, and waits for the outfit's offer.
void TakeTheJob(Harness& game) {
  game.LaunchInto("Sublevel58");
  game.Pick("0");
  game.Pick("0");
}

bool IsOffered() { return Harness::IsShown("exclusiveUnlockScreen"); }

// The outfit is offered once, by the level's own script: a player who turns it down is not asked again at the end
// of the level, and one who takes it is wearing it when the level-end screen opens.
TEST(PoolInterview, TheLifeguardOutfitIsOfferedOnceAndWornOnceClaimed) {
  for (const bool claims : {false, true}) {
    Harness game;
    TakeTheJob(game);
    ASSERT_TRUE(game.RunUntil(IsOffered, 5s));
    if (claims) {
      game.Tap("exclusiveUnlockScreen/claim");
      ASSERT_TRUE(game.FinishAd());
    } else {
      game.Tap("exclusiveUnlockScreen/lose");
    }

    ASSERT_TRUE(game.RunUntil([] { return Harness::IsShown("levelEndScreen"); }, 5s)) << claims;
    EXPECT_EQ(Harness::Get<Skeleton>("girlOrigin/character").SkinName(), claims ? "Lifeguard" : "Normal");
    EXPECT_EQ(Prefs::GetInt("Lifeguard"), claims ? 1 : 0);
    EXPECT_FALSE(game.RunUntil(IsOffered, 10s)) << "offered again after " << (claims ? "a claim" : "a refusal");
  }
}

// Once she owns the outfit, taking the job goes straight on to the win.
TEST(PoolInterview, AnOwnedOutfitIsNotOfferedAgain) {
  Harness game;
  Prefs::SetInt("Lifeguard", 1);
  TakeTheJob(game);
  EXPECT_FALSE(game.RunUntil(IsOffered, 3s));
  EXPECT_TRUE(Harness::IsShown("levelEndScreen"));
}

}  // namespace
}  // namespace penny
