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

// Laughing in the second scene sends the fat man off in tears; a continue finds him back in his place, hiding his
// belly, and the vitamins leave Penny her own size and height again before the continue is offered.
TEST(BeachLevels, AContinueAtChadsFindsTheFatManBackAndPennyHerOwnSize) {
  float furthestRun = 0;
  std::string replayAnimation;
  float replayDistance = 1;
  const PlayResult laugh =
      Play({.scene = "Sublevel54", .picks = {"0", "0", kContinue}, .watch = [&](Harness&, const Moment& moment) {
              if (moment.picksMade == 2)
                furthestRun = std::max(furthestRun, DistanceBetween("fat", "fatStartPosition"));
              if (moment.picksMade != 3) return;
              replayAnimation = Harness::Get<Skeleton>("fat").AnimationName();
              replayDistance = DistanceBetween("fat", "fatStartPosition");
            }});
  EXPECT_EQ(laugh.picks.size(), 3U);
  EXPECT_GT(furthestRun, 10);
  EXPECT_EQ(replayAnimation, "hidden");
  EXPECT_LT(replayDistance, 0.01F);

  float startHeight = 0;
  float grownScale = 0;
  Vec3 offerScale{0};
  float offerHeight = 0;
  const PlayResult vitamins =
      Play({.scene = "Sublevel54", .picks = {"0", "1", "1"}, .watch = [&](Harness&, const Moment& moment) {
              const Node& origin = *Harness::Find("girlOrigin");
              if (moment.picksMade == 0) startHeight = origin.Position().y;
              if (moment.picksMade != 3) return;
              grownScale = std::max(grownScale, origin.localScale.x);
              offerScale = origin.localScale;
              offerHeight = origin.Position().y;
            }});
  EXPECT_EQ(vitamins.ending, Ending::Continue);
  EXPECT_FLOAT_EQ(grownScale, 1.2F);
  EXPECT_EQ(offerScale, Vec3(1));
  EXPECT_NEAR(offerHeight, startHeight, 0.01F);
}

// Yelling from the hammock brings the kids' parents; a continue sends them back out of sight to where they came from,
// and she wakes in the hammock again.
TEST(BeachLevels, AContinueAtTheHammockPutsTheParentsBackAndWakesHerAgain) {
  float furthestWalk = 0;
  float dadDistance = 1;
  float momDistance = 1;
  std::string replayAnimation;
  const PlayResult result =
      Play({.scene = "Sublevel31", .picks = {"0", "1", kContinue}, .watch = [&](Harness&, const Moment& moment) {
              if (moment.picksMade == 2)
                furthestWalk = std::max(furthestWalk, DistanceBetween("dad", "dadStartPosition"));
              if (moment.picksMade != 3) return;
              dadDistance = DistanceBetween("dad", "dadStartPosition");
              momDistance = DistanceBetween("mom", "momStartPosition");
              replayAnimation = Harness::Get<Skeleton>("character").AnimationName();
            }});

  EXPECT_EQ(result.picks.size(), 3U);
  EXPECT_GT(furthestWalk, 10);
  EXPECT_LT(dadDistance, 0.01F);
  EXPECT_LT(momDistance, 0.01F);
  EXPECT_EQ(replayAnimation, "Beach_Level/hammok_wake_up");
}

}  // namespace
}  // namespace penny
