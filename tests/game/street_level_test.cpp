// What the table of outcomes cannot see in the street level.

#include <gtest/gtest.h>

#include "platform/audio/audio_source.h"
#include "platform/render/camera.h"
#include "playtest/playthrough.h"

namespace penny {
namespace {

TEST(Street, TheCraneIsHeardOnEveryTry) {
  int starts = 0;
  bool wasPlaying = false;
  const PlayResult result = Play({.scene = "Sublevel9",
                                  .picks = {"Bucket", "1", "continue", "1"},
                                  .watch = [&](Harness& /*game*/, const Moment& /*moment*/) {
                                    const bool playing = Harness::Get<AudioSource>("lifter").IsPlaying();
                                    starts += playing && !wasPlaying ? 1 : 0;
                                    wasPlaying = playing;
                                  }});
  EXPECT_EQ(result.ending, Ending::Continue);
  EXPECT_EQ(starts, 2);
}

/// What a scene's offer finds: where Penny stands, how far the camera is from her, and the sack on the heap.
struct Staging {
  Vec3 penny{};
  Vec3 cameraFromPenny{};
  bool sackOnHeap = false;
};

void ExpectNear(Vec3 actual, Vec3 expected) {
  for (int axis = 0; axis < 3; ++axis) EXPECT_NEAR(actual[axis], expected[axis], 0.001) << "axis " << axis;
}

Staging StagingNow() {
  const Vec3 penny = Harness::Get("character").Position();
  return {penny, Camera::Main().node->Position() - penny, Harness::IsShown("bag")};
}

TEST(Street, OffersFindTheSceneAsItWasWhereverPennyWent) {
  Staging firstScene;
  Staging garbage;
  Staging garbageAgain;
  const PlayResult result = Play({.scene = "Sublevel9",
                                  .picks = {"Bucket", "0", "GarbageBin", "continue", "VacuumCleaner"},
                                  .watch = [&](Harness& /*game*/, const Moment& moment) {
                                    if (moment.pickAhead == "Bucket") firstScene = StagingNow();
                                    if (moment.pickAhead == "GarbageBin") garbage = StagingNow();
                                    if (moment.pickAhead == "VacuumCleaner") garbageAgain = StagingNow();
                                  }});
  ASSERT_EQ(result.ending, Ending::Success);

  // The camera rides on her again after she has put the bucket down, however far she went for it.
  ExpectNear(garbage.cameraFromPenny, firstScene.cameraFromPenny);
  // The sack that she lifted for the bin is back on the heap, and she is back where she came in.
  EXPECT_TRUE(garbage.sackOnHeap);
  EXPECT_TRUE(garbageAgain.sackOnHeap);
  ExpectNear(garbageAgain.penny, garbage.penny);
  ExpectNear(garbageAgain.cameraFromPenny, garbage.cameraFromPenny);
}

}  // namespace
}  // namespace penny
