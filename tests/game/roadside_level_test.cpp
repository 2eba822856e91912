// What the table of outcomes cannot see in the level of the runaway tyre.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "platform/render/camera.h"
#include "playtest/playthrough.h"

namespace penny {
namespace {

constexpr std::array kFires{"fireAtTheBreak", "fireOnTheTrunk", "fireFurtherOn",
                            "fireMidway",     "fireByTheCrown", "fireInTheCrown"};

// The rain comes while the fires are still catching one after another, so a fire that had not caught yet, or one
// still growing, must neither catch nor grow once the rain has put out the rest.
TEST(RunawayTyre, NoFireBurnsOnAfterTheRain) {
  for (const uint64_t seed : {1, 2, 3, 4, 5}) {
    SCOPED_TRACE(seed);
    double rainFrom = -1;
    float largestAfterwards = 0;
    int litAtTheRain = 0;
    int litAfterwards = 0;
    const PlayResult result = Play({.scene = "Sublevel19",
                                    .picks = {"1", "0", "0"},
                                    .game = {.seed = seed},
                                    .watch = [&](Harness& /*game*/, const Moment& moment) {
                                      if (moment.picksMade < 3 || moment.isCovered) return;
                                      int lit = 0;
                                      for (const char* name : kFires) lit += Harness::IsShown(name) ? 1 : 0;
                                      if (rainFrom < 0) {
                                        rainFrom = moment.time;
                                        litAtTheRain = lit;
                                      }
                                      litAfterwards = std::max(litAfterwards, lit);
                                      if (moment.time < rainFrom + 2.2) return;
                                      for (const char* name : kFires) {
                                        const Node& fire = Harness::Get(name);
                                        if (fire.IsActive())
                                          largestAfterwards = std::max(largestAfterwards, fire.localScale.x);
                                      }
                                    }});
    EXPECT_EQ(result.ending, Ending::Success);
    EXPECT_LT(litAtTheRain, static_cast<int>(kFires.size())) << "every fire had caught: the rain came too late to tell";
    EXPECT_EQ(litAfterwards, litAtTheRain);
    EXPECT_LT(largestAfterwards, 0.01F);
  }
}

// A continue after the skates puts the chase back as it began: no dust by the tree, the tyre bouncing off the car
// again, Penny and the camera where the flat left them.
TEST(RunawayTyre, TheChaseStartsAfreshAfterAContinue) {
  double continuedAt = -1;
  bool dustAfterwards = false;
  bool checked = false;
  const PlayResult result = Play(
      {.scene = "Sublevel19", .picks = {"1", "1", kContinue}, .watch = [&](Harness& /*game*/, const Moment& moment) {
         if (moment.picksMade < 3 || moment.isCovered) return;
         if (continuedAt < 0) continuedAt = moment.time;
         dustAfterwards = dustAfterwards || Harness::IsShown("girlFallSmoke");
         if (checked || moment.time < continuedAt + 2.5) return;
         checked = true;
         EXPECT_NEAR(Harness::Get("animatedTire").Position().x, Harness::Get("tireChaseStartPosition").Position().x,
                     0.001);
         EXPECT_NEAR(Harness::Get("girlOrigin").Position().x, Harness::Get("girlStartPosition").Position().x, 0.001);
         EXPECT_NEAR(Camera::Main().node->Position().x, -0.7, 0.001);
       }});
  EXPECT_TRUE(checked);
  EXPECT_FALSE(dustAfterwards);
  EXPECT_EQ(result.ending, Ending::None);
}

}  // namespace
}  // namespace penny
