// What the tables of outcomes cannot see in the stakeout and at the newly-weds'.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scene/node.h"
#include "platform/skeleton/skeleton.h"
#include "playtest/playthrough.h"

namespace penny {
namespace {

Vec3 PlaceOf(const std::string& name) { return Harness::Find(name)->Position(); }

void ExpectNear(Vec3 actual, Vec3 expected) {
  EXPECT_LT(Length(actual - expected), 0.01F) << actual.x << ", " << actual.y;
}

// Over the gate Penny goes behind everything for the one frame in which she is set down on the far side, then behind
// the gate, which stays in front of her.
TEST(Stakeout, PennyDropsBehindTheGateForOneFrame) {
  std::vector<int> orders;
  int gateOrder = 0;
  Play({.scene = "Sublevel23", .picks = {"1"}, .watch = [&](Harness&, const Moment& moment) {
          if (moment.picksMade == 0) return;
          const int order = Harness::Find("character")->SortingOrder();
          if (orders.empty() || orders.back() != order) orders.push_back(order);
          gateOrder = Harness::Find("fenceRenderer")->SortingOrder();
        }});
  EXPECT_EQ(orders, (std::vector<int>{10, -1, 10}));
  EXPECT_EQ(gateOrder, 11);

  int framesBehindEverything = 0;
  Play({.scene = "Sublevel23", .picks = {"1"}, .watch = [&](Harness&, const Moment&) {
          framesBehindEverything += Harness::Find("character")->SortingOrder() == -1 ? 1 : 0;
        }});
  EXPECT_EQ(framesBehindEverything, 1);
}

// A continue after the photo opens the curtains again at once, before a word of the replay; after the bees, every
// attempt sends each bee somewhere new about her.
TEST(Stakeout, ReplaysPutBackWhatTheWrongPickChanged) {
  float closedCurtain = 0;
  std::vector<float> replayedCurtain;
  Play({.scene = "Sublevel23", .picks = {"1", "0", kContinue}, .watch = [&](Harness&, const Moment& moment) {
          const float scale = Harness::Find("curtainLeft")->localScale.x;
          if (moment.picksMade == 2) closedCurtain = scale;
          // From the replay's first line on, which she speaks looking curious.
          const bool replaying = Harness::Get<Skeleton>("character").AnimationName() == "sc02/shocked";
          if (moment.picksMade == 3 && replaying) replayedCurtain.push_back(scale);
        }});
  EXPECT_GT(closedCurtain, 1);
  ASSERT_FALSE(replayedCurtain.empty());
  for (const float scale : replayedCurtain) EXPECT_EQ(scale, 0);

  // Where the bee has settled by the time of the continue, and by the end of the second attempt.
  std::vector<Vec3> settled(2);
  Vec3 target{};
  Play({.scene = "Sublevel23", .picks = {"1", "1", "1", kContinue, "1"}, .watch = [&](Harness&, const Moment& moment) {
          const size_t attempt = moment.picksMade < 4 ? 0 : 1;
          if (Harness::Find("bee3")->IsActive()) settled[attempt] = PlaceOf("bee3");
          target = PlaceOf("girlBeesPosition");
        }});
  EXPECT_GT(Length(settled[0] - settled[1]), 0.001F);
  for (const Vec3& bee : settled) EXPECT_LT(Length(bee - target), 1.5F);
}

// A continue after the woman was offered brings the couple back outside, the husband facing Penny, and leaves her where
// she walked to in the first scene.
TEST(Newlyweds, AContinueBringsTheCoupleBackOutside) {
  struct Places {
    Vec3 actual;
    Vec3 expected;
  };
  std::vector<Places> places(3);
  float husbandTurn = 0;
  const PlayResult result =
      Play({.scene = "Sublevel20", .picks = {"1", "0", kContinue}, .watch = [&](Harness&, const Moment&) {
              places = {{PlaceOf("wife"), PlaceOf("wifeEnterPosition")},
                        {PlaceOf("husband"), PlaceOf("husbandWalkPosition")},
                        {PlaceOf("character"), PlaceOf("girlWalkPosition")}};
              husbandTurn = Harness::Find("husband")->localRotation.y;
            }});
  EXPECT_EQ(result.picks.size(), 3U);
  for (const Places& place : places) ExpectNear(place.actual, place.expected);
  EXPECT_EQ(husbandTurn, 180);
}

}  // namespace
}  // namespace penny
