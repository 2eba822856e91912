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

// The road hog won on a second try plays out as on the first: the road hog, the patrol car and the camera stand where
// they stood, each frame from the start of the scene to the end of the level, and no honk or flash is left hanging
// over the road hog once it has gone by.
TEST(CampingDrive, WinOnASecondTryPlaysOutLikeOnTheFirst) {
  struct Places {
    Vec3 otherCar, copCar, camera;
  };
  const auto playToTheEnd = [](const Picks& picks) {
    std::vector<Places> places;
    double picked = -1;
    int framesHonking = 0;
    const PlayResult result = Play(
        {.scene = "Sublevel25", .picks = picks, .thinkingTime = 0.7s, .watch = [&](Harness&, const Moment& moment) {
           // From the frame after the start of the scene has put everyone back.
           if (moment.isCovered || moment.picksMade + 1 < picks.size()) return;
           // Once the road hog has gone by, wherever the last try left its honking.
           if (moment.picksMade == picks.size() && picked < 0) picked = moment.time;
           if (picked >= 0 && moment.time > picked + 0.5 &&
               (Harness::IsShown("otherCarHonk") || Harness::IsShown("otherCarLight"))) {
             ++framesHonking;
           }
           const Vec3 car = Harness::Get("car").Position();
           places.push_back({.otherCar = Harness::Get("otherCar").Position() - car,
                             .copCar = Harness::Get("copCar").Position() - car,
                             .camera = Harness::Get("camera").Position() - car});
         }});
    EXPECT_EQ(result.ending, Ending::Success);
    EXPECT_EQ(framesHonking, 0) << picks.size() << " picks";
    return places;
  };
  const std::vector<Places> first = playToTheEnd({"1", "1"});
  const std::vector<Places> again = playToTheEnd({"1", "0", "continue", "1"});
  ASSERT_GT(first.size(), 100U);
  ASSERT_GT(again.size(), 100U);
  // Both end at the same frame; compare back from there.
  for (size_t back = 1; back <= std::min(first.size(), again.size()) - 3; ++back) {
    const Places& a = first[first.size() - back];
    const Places& b = again[again.size() - back];
    for (const auto& [name, one, two] :
         {std::tuple{"otherCar", a.otherCar, b.otherCar}, std::tuple{"copCar", a.copCar, b.copCar},
          std::tuple{"camera", a.camera, b.camera}}) {
      ASSERT_NEAR(one.x, two.x, 0.05F) << name << ", " << back << " frames before the end";
      ASSERT_NEAR(one.y, two.y, 0.05F) << name << ", " << back << " frames before the end";
    }
  }
}

}  // namespace
}  // namespace penny
