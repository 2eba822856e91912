// What the table of outcomes cannot see in the licence office.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/skeleton/skeleton.h"
#include "playtest/playthrough.h"

namespace penny {
namespace {

struct GuardWatch {
  std::optional<Vec3> firstPlace;
  Vec3 place{};
  int stridingFrames = 0;
  int glidingFrames = 0;
};

/// Follows the guard frame by frame: a step of less than half a unit is a walk, a longer one is being put in place. He
/// walks in the office's own walk, or in the one that halts him a stride short of Penny.
GuardWatch WatchTheGuard(const Picks& picks, Ending expected) {
  GuardWatch watch;
  const PlayResult result = Play({.scene = "Sublevel18", .picks = picks, .watch = [&](Harness&, const Moment&) {
                                    const Vec3 now = Harness::Find("security")->Position();
                                    const float step = Length(now - watch.place);
                                    if (watch.firstPlace && step > 0 && step < 0.5F) {
                                      const auto walk = Harness::Get<Skeleton>("security").AnimationName();
                                      const bool striding =
                                          walk == "Level_10/10-1_security_walk" || walk == "strides_up";
                                      ++(striding ? watch.stridingFrames : watch.glidingFrames);
                                    }
                                    if (!watch.firstPlace) watch.firstPlace = now;
                                    watch.place = now;
                                  }});
  EXPECT_EQ(result.ending, expected);
  return watch;
}

// The guard comes for Penny in both wrong outcomes with his feet going, and a continue after the tapped boy sends him
// back to where he stood at first, not to where the boy's scream brought him.
TEST(LicenceOffice, TheGuardWalksWheneverHeComesAndAContinueSendsHimBack) {
  const GuardWatch megaphone = WatchTheGuard({"1"}, Ending::Fail);
  EXPECT_GT(megaphone.stridingFrames, 60);
  EXPECT_EQ(megaphone.glidingFrames, 0);

  const GuardWatch tap = WatchTheGuard({"0", "0", "continue"}, Ending::None);
  EXPECT_GT(tap.stridingFrames, 60);
  EXPECT_EQ(tap.glidingFrames, 0);
  ASSERT_TRUE(tap.firstPlace);
  EXPECT_LT(Length(tap.place - *tap.firstPlace), 0.01F);
}

// A pose that the script moves Penny on to keeps what she holds only where she held it before: the megaphone when the
// guard comes for her shouting, not when he comes for the tapped boy. The others stop covering their ears once she is
// caught; the boy who gave way steps up once Penny is done, and the clerk hands back the licence that she has stamped.
// The old lady's cane, let go of as she flees or flinches, lies on the floor until Penny picks it up, a replay after
// the tapped boy included.
TEST(LicenceOffice, EveryoneEndsAnOutcomeOnTheRightPose) {
  struct Case {
    Picks picks;
    Ending ending;
    std::string actor;
    std::string lastAnimation;
  };
  for (const Case& c :
       {Case{{"1"}, Ending::Fail, "character", "afraid_with_megaphone"},
        Case{{"1"}, Ending::Fail, "oldLady", "staring"}, Case{{"0", "0"}, Ending::Continue, "character", "lv2/afraid"},
        Case{{"0", "1", "1"}, Ending::Success, "blackKid", "next_in_line"},
        Case{{"0", "1", "1"}, Ending::Success, "counterLady", "next_please"},
        Case{{"1"}, Ending::Fail, "droppedCane", "lying"},
        Case{{"0", "0", "continue"}, Ending::None, "droppedCane", "lying"},
        Case{{"0", "1", "1"}, Ending::Success, "droppedCane", "picked_up"}}) {
    SCOPED_TRACE(c.actor + " " + c.lastAnimation);
    std::string last;
    const PlayResult result = Play({.scene = "Sublevel18", .picks = c.picks, .watch = [&](Harness&, const Moment&) {
                                      if (Harness::Find(c.actor) != nullptr)
                                        last = Harness::Get<Skeleton>(c.actor).AnimationName();
                                    }});
    EXPECT_EQ(result.ending, c.ending);
    EXPECT_EQ(last, c.lastAnimation);
  }
}

}  // namespace
}  // namespace penny
