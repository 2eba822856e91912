// What the table of outcomes cannot see in the kitchen.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>

#include "platform/scene/node.h"
#include "platform/skeleton/skeleton.h"
#include "playtest/playthrough.h"

namespace penny {
namespace {

// Working on the burst pipe with the wrench makes the jet grow, wider more than taller; a continue brings the scene
// back with the jet as it first was, and the cork then stops it.
TEST(KitchenLevels, TheWrenchGrowsTheJetAndAContinueBringsItBack) {
  float widestBeforeContinue = 0;
  float tallestBeforeContinue = 0;
  float onOfferAgain = 0;
  bool runningAtTheEnd = true;
  const PlayResult result = Play(
      {.scene = "Sublevel41", .picks = {"1", "0", "1", kContinue, "0"}, .watch = [&](Harness&, const Moment& moment) {
         const Node* jet = Harness::Find("waterExplosionLoop");
         if (moment.picksMade == 3) {
           widestBeforeContinue = std::max(widestBeforeContinue, jet->localScale.x);
           tallestBeforeContinue = std::max(tallestBeforeContinue, jet->localScale.y);
         }
         if (moment.picksMade == 4 && moment.pickAhead == "0") onOfferAgain = jet->localScale.y;
         runningAtTheEnd = jet->IsActive();
       }});
  EXPECT_EQ(result.ending, Ending::Success);
  // It widens from the split more than it climbs, so it stays under the bar at the top.
  EXPECT_NEAR(widestBeforeContinue, 1.9F, 0.01F);
  EXPECT_NEAR(tallestBeforeContinue, 1.35F, 0.01F);
  EXPECT_NEAR(onOfferAgain, 1, 0.001F);
  EXPECT_FALSE(runningAtTheEnd);
}

// The lighter lights the ring under the pot; the chilli leaves it cold.
TEST(KitchenLevels, OnlyTheLighterLightsTheRing) {
  for (const auto& [pick, lit, ending] : {std::tuple{"1", true, Ending::Success}, {"0", false, Ending::Fail}}) {
    std::string potAtTheEnd;
    const PlayResult result = Play({.scene = "Sublevel42", .picks = {pick}, .watch = [&](Harness&, const Moment&) {
                                      potAtTheEnd = Harness::Get<Skeleton>("dinner/pot").AnimationName();
                                    }});
    EXPECT_EQ(result.ending, ending) << pick;
    EXPECT_EQ(potAtTheEnd == "lit", lit) << pick << " left the pot " << potAtTheEnd;
  }
}

}  // namespace
}  // namespace penny
