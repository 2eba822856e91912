// What the tables of outcomes cannot see in the two burglar levels.

#include <gtest/gtest.h>

#include <algorithm>

#include "core/level/sirens.h"
#include "harness/harness.h"
#include "platform/render/camera.h"
#include "platform/skeleton/skeleton.h"

namespace penny {
namespace {

TEST(Stakeout, EndsInTheSameStandOffWheneverItIsSkipped) {
  // In the leap, in the bush, through the binoculars, and while the camera rides on the burglar.
  for (const Seconds moment : {2.6s, 4.5s, 6.0s, 10.5s}) {
    SCOPED_TRACE(moment.count());
    Harness game;
    game.LaunchInto("Sublevel3");
    game.Run(moment);
    game.Tap("tapToSkip");
    game.Run(10s);

    const Node& thief = Harness::Get("thief");
    const Node& bush = Harness::Get("lane/bush");
    EXPECT_NEAR(thief.Position().x, bush.Position().x - 1, 0.001);
    // With the thief 1 to the left of the bush, this puts the camera 3.5 to its right, whichever
    // moment was skipped.
    EXPECT_NEAR(Camera::Main().node->Position().x, thief.Position().x + 4.5, 0.001);
    EXPECT_EQ(bush.SortingOrder(), 0);
    EXPECT_FALSE(Harness::IsShown("binocularScene"));
    EXPECT_FALSE(Harness::IsShown("tapToSkip"));
  }
}

TEST(Sirens, OutlastTheCutToTheBalconyButNotTheNight) {
  Harness game;
  game.LaunchInto("Sublevel6");
  game.Run(11s);
  game.Pick("1");
  const auto& wail = Harness::Get<AudioSource>("sirenSounds");

  game.Run(10s);
  EXPECT_TRUE(Harness::IsShown("balcony"));
  EXPECT_TRUE(wail.IsPlaying());
  // This makes 15 s since the pick.
  game.Run(5s);
  EXPECT_FALSE(wail.IsPlaying());
}

TEST(Reactions, FollowTheirCueAndGiveWayToTheScript) {
  Harness game;
  game.LaunchInto("Sublevel3");
  game.Run(17s);
  const auto& burglar = Harness::Get<Skeleton>("thief/burglar");
  game.Pick("0");

  // The checks fall 1, 2, 3.7 and 4.7 s after the pick, each in a different animation, so a
  // reaction that comes too late or holds on too long shows up.
  game.Run(1s);
  EXPECT_EQ(burglar.AnimationName(), "04/knife_idle");
  game.Run(1s);
  EXPECT_EQ(burglar.AnimationName(), "gives_up_too_soon");
  game.Run(1.7s);
  EXPECT_EQ(burglar.AnimationName(), "laugh_with_knife");
  game.Run(1s);
  EXPECT_EQ(burglar.AnimationName(), "04/knife_walk");
}

TEST(Reactions, TakeNoCueFromTheScreensOverTheLevel) {
  Harness game;
  game.LaunchInto("Sublevel56");
  const auto& examiner = Harness::Get<Skeleton>("examiner");
  game.Run(0.5s);
  ASSERT_EQ(examiner.AnimationName(), "watching");

  // The win screen's figure cheers as Penny does when she answers right.
  auto& figure = Harness::Get<Skeleton>("levelEndCharacter");
  figure.Play("idles/Victory_idle3", true);
  // The same animation makes the examiner nod when Penny plays it, as the next test shows, so the
  // name alone must not be the cue.
  figure.Play("lv2/hppy", true);
  // Longer than the wait before he tuts in the next test, at most 0.3 s, so a delayed answer would
  // show as well.
  game.Run(0.5s);
  EXPECT_EQ(examiner.AnimationName(), "watching");
}

TEST(Reactions, AnswerInTheFrameOfTheirCueUnlessTheyWait) {
  Harness game;
  game.LaunchInto("Sublevel56");
  game.Run(0.5s);
  const auto& examiner = Harness::Get<Skeleton>("examiner");
  auto& penny = Harness::Get<Skeleton>("character");

  // A frame of the old pose shows wherever the script has just put something back for a replay.
  penny.Play("lv2/hppy", true);
  // No frame has run since Play, so the answer must come within that call.
  EXPECT_EQ(examiner.AnimationName(), "nods");

  penny.Play("Beach_Level/Crying", true);
  game.Run(0.1s);
  // This reaction waits: the old pose still stands after 0.1 s and has given way by 0.3 s.
  EXPECT_EQ(examiner.AnimationName(), "nods");
  game.Run(0.2s);
  EXPECT_EQ(examiner.AnimationName(), "tuts");
}

TEST(Sirens, FlashEverWiderUpToALimitUntilStopped) {
  Harness game;
  game.LaunchInto("Sublevel3");
  auto& sirens = Harness::Get<Sirens>("sirens");
  const Node& red = Harness::Get("redSiren");
  // Steps the game as it measures and returns the widest of those frames alone, so successive
  // calls cover successive stretches of time.
  const auto widestIn = [&](int seconds) {
    float widest = 0;
    for (int frame = 0; frame < seconds * 60; ++frame) {
      game.Step();
      widest = std::max(widest, red.localScale.x);
    }
    return widest;
  };

  sirens.Play(2s);
  EXPECT_NEAR(widestIn(1), 2.4, 0.15);
  // These are the 15 s after the first one: the flashes have grown from about 2.4 but stop at
  // about 6.
  EXPECT_NEAR(widestIn(15), 6, 0.15);
  EXPECT_EQ(*Harness::Get<AudioSource>("sirenSounds").volume, 1);

  sirens.StopLights();
  // Leaves time for a flash under way to die down, so that the next stretch sees nothing wider
  // than the resting scale of 1.
  game.Run(1s);
  EXPECT_NEAR(widestIn(2), 1, 0.001);
}

}  // namespace
}  // namespace penny
