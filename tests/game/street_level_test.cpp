// What the table of outcomes cannot see in the street level.

#include <gtest/gtest.h>

#include "platform/audio/audio_source.h"
#include "playtest/playthrough.h"

namespace penny {
namespace {

// The hook and the dropped post are heard as their nodes come into sight, so each miss must put them away again.
TEST(Street, TheCraneAndTheDroppedPostAreHeardOnEveryTry) {
  const std::vector<std::string> sources = {"lifter", "postClang"};
  std::vector<int> starts(sources.size(), 0);
  std::vector<bool> wasPlaying(sources.size(), false);
  const PlayResult result = Play({.scene = "Sublevel9",
                                  .picks = {"Bucket", "1", "continue", "1"},
                                  .watch = [&](Harness& /*game*/, const Moment& /*moment*/) {
                                    for (size_t i = 0; i < sources.size(); ++i) {
                                      const bool playing = Harness::Get<AudioSource>(sources[i]).IsPlaying();
                                      starts[i] += playing && !wasPlaying[i] ? 1 : 0;
                                      wasPlaying[i] = playing;
                                    }
                                  }});
  EXPECT_EQ(result.ending, Ending::Continue);
  for (size_t i = 0; i < sources.size(); ++i) EXPECT_EQ(starts[i], 2) << sources[i];
}

}  // namespace
}  // namespace penny
