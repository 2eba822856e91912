// What the table of outcomes cannot see in the drone stories.

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/tween/tween.h"
#include "playtest/playthrough.h"

namespace penny {
namespace {

/// Nearer than this to the cones, in the plane of the screen, a passing car knocks them over.
constexpr float kConeReach = 6;

float DistanceInThePlane(Vec3 from, Vec3 to) { return Length(Vec2(to.x - from.x, to.y - from.y)); }

/// How near the straight run from `start` to `end` comes to `point`, in the plane of the screen.
float DistanceFromTheRun(Vec3 point, Vec3 start, Vec3 end) {
  const Vec2 run(end.x - start.x, end.y - start.y);
  const Vec2 toPoint(point.x - start.x, point.y - start.y);
  const float along = std::clamp((toPoint.x * run.x + toPoint.y * run.y) / (run.x * run.x + run.y * run.y), 0.F, 1.F);
  return DistanceInThePlane(Vec3(start.x + run.x * along, start.y + run.y * along, 0), Vec3(point.x, point.y, 0));
}

// Only a car that comes near the cones ends the level after the cones are picked: cones off its way would leave the
// cars passing for ever with the bar up. They stand in the lane, on the run that every car takes, and the first car
// that comes by knocks them over, once.
TEST(DroneRoad, TheConesStandInTheCarsWayAndTheNextCarEndsTheLevel) {
  float conesFromTheRun = -1;
  float nearestCar = 1e9F;
  int framesWithTheConesUp = 0;
  bool knockedOver = false;
  const PlayResult result =
      Play({.scene = "Sublevel44", .picks = {"1"}, .watch = [&](Harness&, const Moment&) {
              knockedOver = knockedOver || Harness::IsShown("coneAnim");
              if (!Harness::IsShown("coneObj")) return;
              ++framesWithTheConesUp;
              const Vec3 cones = Harness::Find("coneObj")->Position();
              conesFromTheRun = DistanceFromTheRun(cones, Harness::Find("carStartPosition")->Position(),
                                                   Harness::Find("carEndPosition")->Position());
              nearestCar = std::min(nearestCar, DistanceInThePlane(cones, Harness::Find("car")->Position()));
            }});
  ASSERT_GT(framesWithTheConesUp, 0);
  // In the lane itself, so that the car is seen to drive into them.
  EXPECT_LT(conesFromTheRun, 1);
  EXPECT_GT(nearestCar, kConeReach - 1) << "a car came well within reach and left the cones standing";
  EXPECT_EQ(result.ending, Ending::Fail);
  EXPECT_TRUE(knockedOver);
  EXPECT_EQ(std::ranges::count_if(result.trace, [](const TraceEvent& e) { return e.event == "mark"; }), 1);
}

// The cars pass over where the cones would stand from the first frame without ending the level; once the banner is up,
// the car on the road drives off and no other comes.
TEST(DroneRoad, WithTheBannerUpTheCarsStopComing) {
  bool carGone = false;
  bool carBackAfterItWent = false;
  const PlayResult result = Play({.scene = "Sublevel44", .picks = {"0", "0"}, .watch = [&](Harness&, const Moment&) {
                                    const bool shown = Harness::IsShown("car");
                                    if (carGone && shown) carBackAfterItWent = true;
                                    if (!shown) carGone = true;
                                  }});
  EXPECT_EQ(result.ending, Ending::Success);
  EXPECT_TRUE(carGone);
  EXPECT_FALSE(carBackAfterItWent);
}

}  // namespace
}  // namespace penny
