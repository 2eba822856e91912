// What the table of outcomes cannot see on the drive to the camping site.

#include <gtest/gtest.h>

#include "core/level/road.h"
#include "platform/skeleton/skeleton.h"
#include "platform/tween/tween.h"
#include "playtest/playthrough.h"

namespace penny {
namespace {

// Every try at the road hog starts the road, the patrol car and the wheels afresh, however often it is lost.
TEST(CampingDrive, TenContinuesInARowStillLeaveRoadUnderTheCar) {
  Picks picks = {"1"};
  for (int i = 0; i < 10; ++i) picks.insert(picks.end(), {"0", "continue"});
  picks.push_back("1");

  int tries = 0;
  int framesOffTheRoad = 0;
  const PlayResult result =
      Play({.scene = "Sublevel25", .picks = picks, .watch = [&](Harness& /*game*/, const Moment& moment) {
              const auto& tiles = Harness::Get<Road>("bgLoop").Tiles();
              const float car = Harness::Get("car").Position().x;
              const float back = tiles.front()->Position().x - 40.5F;
              const float front = tiles.back()->Position().x + 40.5F;
              if (car - 10 < back || car + 20 > front) ++framesOffTheRoad;

              if (moment.pickAhead != "0") return;
              ++tries;
              EXPECT_FALSE(Harness::IsShown("copCar")) << "try " << tries;
              for (const char* wheel : {"car/backWheel", "car/frontWheel"})
                EXPECT_TRUE(tween::IsTweening(Harness::Find(wheel))) << wheel << ", try " << tries;
            }});
  EXPECT_EQ(result.ending, Ending::Success);
  EXPECT_EQ(tries, 10);
  EXPECT_EQ(framesOffTheRoad, 0);
}

}  // namespace
}  // namespace penny
