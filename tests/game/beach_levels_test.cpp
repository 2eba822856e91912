// What the tables of outcomes cannot see at the beach: what the start of a replayed scene puts back.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/scene/node.h"
#include "platform/skeleton/skeleton.h"
#include "playtest/playthrough.h"

namespace penny {
namespace {

float DistanceBetween(const std::string& name, const std::string& mark) {
  return Length(Harness::Find(name)->Position() - Harness::Find(mark)->Position());
}

// The scene-3 replay opens with her curious look, before its first line.
bool IsReplayingTheLastScene(const Moment& moment) {
  return moment.picksMade == 4 && Harness::Get<Skeleton>("character").AnimationName() == "sc02/shocked";
}

// The ball kicked at the couple lands beyond them; a continue puts it back at her feet, out of sight, until the next
// kick.
TEST(BeachLevels, AContinueAfterTheBallPutsItBackUnseen) {
  float furthestKick = 0;
  int replayFrames = 0;
  bool ballSeenInReplay = false;
  float replayDistance = 1;
  const PlayResult result =
      Play({.scene = "Sublevel29", .picks = {"0", "1", "1", kContinue}, .watch = [&](Harness&, const Moment& moment) {
              if (moment.picksMade == 3) {
                furthestKick = std::max(furthestKick, DistanceBetween("ball", "ballStartPosition"));
              }
              if (!IsReplayingTheLastScene(moment)) return;
              ++replayFrames;
              ballSeenInReplay = ballSeenInReplay || Harness::Find("ball")->IsActive();
              replayDistance = DistanceBetween("ball", "ballStartPosition");
            }});

  EXPECT_EQ(result.picks.size(), 4U);
  EXPECT_GT(furthestKick, 3);
  EXPECT_GT(replayFrames, 0);
  EXPECT_FALSE(ballSeenInReplay);
  EXPECT_LT(replayDistance, 0.01F);
}

// After the sandstorm the wife walks away along the beach; a continue brings her back to her place standing still, not
// treading the spot, and she walks again only when the next pick sends her.
TEST(BeachLevels, AContinueAfterTheBlowerBringsTheWifeBackStandingStill) {
  std::string lostAnimation;
  std::string replayAnimation;
  float replayDistance = 1;
  const PlayResult result =
      Play({.scene = "Sublevel30", .picks = {"1", "1", "1", kContinue}, .watch = [&](Harness&, const Moment& moment) {
              const std::string animation(Harness::Get<Skeleton>("wife").AnimationName());
              if (moment.picksMade == 3) lostAnimation = animation;
              if (!IsReplayingTheLastScene(moment)) return;
              replayAnimation = animation;
              replayDistance = DistanceBetween("wife", "wifeStartPosition");
            }});

  EXPECT_EQ(result.picks.size(), 4U);
  EXPECT_EQ(lostAnimation, "Cheating_Level/Level_02/1_wife_walk");
  EXPECT_EQ(replayAnimation, "idle");
  EXPECT_LT(replayDistance, 0.01F);
}

}  // namespace
}  // namespace penny
