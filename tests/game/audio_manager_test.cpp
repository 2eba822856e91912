/*
 * Tests the audio manager through a fake output that writes down each start and stop as text. The
 * fixture loads a lobby with one manager and clears the opening music from the record, so a test
 * sees only the calls made after that.
 */
#include "core/audio/audio_manager.h"

#include "support/test_engine.h"

namespace penny {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

struct RecordedOutput final : AudioOutput {
  void Start(const Voice& voice) override {
    calls.push_back("start " + voice.clip.Name() + (voice.loop ? " looping" : ""));
    lastPitch = voice.pitch;
  }
  void Stop(const Voice& voice) override { calls.push_back("stop " + voice.clip.Name()); }
  // Empties the record as it returns it, so each expectation covers only the calls since the one
  // before.
  std::vector<std::string> Take() { return std::exchange(calls, {}); }

  std::vector<std::string> calls;
  float lastPitch = 0;
};

class AudioManagerTest : public ::testing::Test {
 protected:
  AudioManagerTest() {
    engine.Provide<AudioOutput>(output);
    LoadLobby();
    EXPECT_THAT(output.Take(), ElementsAre("start Music looping"));
  }

  void LoadLobby() { engine.Load("audio: {use: audio_manager}"); }
  static AudioManager& Audio() { return *AudioManager::instance; }

  // Declared before the engine, so it is destroyed after it and outlives the engine that was given
  // it.
  RecordedOutput output;
  TestEngine engine;
};

TEST_F(AudioManagerTest, ChannelsSoundTogetherAndStopApart) {
  Audio().PlayClip(Clips::GlassBreaking);
  Audio().PlayClip(Clips::Collect);
  Audio().PlayLoop(Clips::Fan);
  Audio().PlayFootSteps(true, 1.2F);
  EXPECT_THAT(output.Take(),
              ElementsAre("start GlassBreaking", "start Collect", "start Fan looping", "start Footsteps looping"));
  EXPECT_EQ(output.lastPitch, 1.2F);

  Audio().Stop();
  // Only the one-shot clips end; the fan and the footsteps play on.
  EXPECT_THAT(output.Take(), ElementsAre("stop GlassBreaking", "stop Collect"));
  Audio().PlayLoop(Clips::Fan);
  EXPECT_THAT(output.Take(), ElementsAre("stop Fan", "start Fan looping"));
  Audio().StopLoop();
  Audio().PlayFootSteps(false, 1);
  EXPECT_THAT(output.Take(), ElementsAre("stop Fan", "stop Footsteps"));
}

TEST_F(AudioManagerTest, ScreamsRepeatAfterAGapUntilStopped) {
  const Seconds scream = Audio().femaleScreams[0].Length();
  const auto screams = [this] { return std::ranges::count(output.calls, "start FemaleScream"); };
  Audio().PlayScrems();
  // The two checks bracket the gap: no second scream by 0.4 s after the first ends, but one by 0.6
  // s.
  engine.Run(scream + 0.4s);
  EXPECT_EQ(screams(), 1);
  engine.Run(0.2s);
  EXPECT_EQ(screams(), 2);

  engine.Run(scream + 0.1s);
  // This falls in the gap after the second scream, when none is sounding, so it is the pending
  // repeat that must be cancelled.
  Audio().StopScreams();
  engine.Run(5s);
  EXPECT_EQ(screams(), 2);
}

TEST_F(AudioManagerTest, ASecondCopyGoesWithoutASound) {
  const AudioManager* first = &Audio();
  LoadLobby();
  engine.Step();
  EXPECT_EQ(&Audio(), first);
  // The music neither starts a second time nor stops.
  EXPECT_THAT(output.Take(), IsEmpty());
}

}  // namespace
}  // namespace penny
