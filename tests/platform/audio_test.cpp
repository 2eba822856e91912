/*
 * Checks how long audio sources play and how loud they are. The first tests only move the engine's
 * time and ask the source whether it is playing. The fixture adds the real mixer on an OpenAL
 * loopback device, which renders samples on request, so levels can be measured without a sound
 * card or waiting. There the engine and the mixer advance separately: Step moves the nodes, Render
 * moves the sound, and a change to a source is heard only after the output's update.
 */
#include <gmock/gmock.h>

#include <numeric>

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_source.h"
#include "platform/desktop/openal_output.h"
#include "support/test_engine.h"

namespace penny {
namespace {

using testing::HasSubstr;

constexpr const char* kScene = "speaker: {AudioSource: Siren}";

TEST(AudioSourceTest, PlaysForTheClipsLengthAtItsPitchInRealTime) {
  OpenAlOutput noDevice(nullptr, {});
  TestEngine engine;
  engine.Provide<AudioOutput>(noDevice);
  engine.Load(kScene);
  auto& source = engine.Find<AudioSource>("speaker");
  // With scaled time standing still, the source must run on real time to finish at all.
  Time::SetScale(0);
  source.pitch = 2;
  source.Play();
  // At pitch 2 the clip lasts half its length, and this stops 0.05 seconds short of that. The
  // paused second must not count, so the last 0.1 seconds are what carry it past the end.
  engine.Run(source.clip->Length() / 2 - 0.05s);
  AudioListener::SetPaused(true);
  engine.Run(1s);
  EXPECT_TRUE(source.IsPlaying());
  AudioListener::SetPaused(false);
  engine.Run(0.1s);
  EXPECT_FALSE(source.IsPlaying());
}

TEST(AudioSourceTest, ALoopLastsWhileItsNodeIsActive) {
  TestEngine engine;
  engine.Load("speaker: {AudioSource: {clip: Coin, loop: true, playOnCreate: true}}");
  auto& source = engine.Find<AudioSource>("speaker");
  // Long enough for a sound without the loop to have ended.
  engine.Run(source.clip->Length() * 3);
  EXPECT_TRUE(source.IsPlaying());
  source.node->SetActive(false);
  // Play on an inactive node must not start anything.
  source.Play();
  EXPECT_FALSE(source.IsPlaying());
}

TEST(AudioSourceTest, BadSoundsFailAtLoad) {
  const std::string whole = ReadFile(PENNY_CONTENT_DIR "/sounds/Siren.ogg");
  // Three ways for a sound to be bad: not audio at all, no bytes, and a real file that breaks off
  // early.
  TestEngine engine(
      {{"sounds/Text.ogg", "la la la"}, {"sounds/Empty.ogg", ""}, {"sounds/Cut.ogg", whole.substr(0, 5000)}});
  for (const std::string name : {"Text", "Empty", "Cut"}) {
    EXPECT_THAT(ContentErrorOf([&] { engine.Load("speaker: {AudioSource: " + name + "}"); }),
                HasSubstr(name + ".ogg:1: "));
  }
  // A misspelt clip is reported at its line in the scene, while the broken files above are
  // reported under their own names.
  EXPECT_THAT(ContentErrorOf([&] { engine.Load("speaker:\n  AudioSource: Sirne"); }),
              HasSubstr("test.yaml:2: unknown"));
}

/// The real mixer, rendering to memory.
struct OpenAlTest : testing::Test {
  static constexpr int kRate = 44100;
  static constexpr float kSilence = 1e-4F;

  OpenAlTest() {
    engine.Provide<AudioOutput>(output);
    engine.Load(kScene);
    source = &engine.Find<AudioSource>("speaker");
  }

  /// With a frame's update of the output before each hundredth of a second.
  std::vector<float> Render(Seconds duration) {
    constexpr int kBlock = kRate / 100;
    // The length is rounded to whole hundredths, each of 441 samples, so a clip of any length
    // fills complete blocks: 0.25 seconds gives 25 blocks, or 11025 samples.
    std::vector<float> samples(std::lround(duration.count() * 100) * kBlock);
    for (size_t at = 0; at < samples.size(); at += kBlock) {
      output.Update();
      alcRenderSamplesSOFT(device, &samples[at], kBlock);
    }
    return samples;
  }

  /// The mean level of the next fifth of a second, after the mixer's own short fades.
  float Loudness() {
    engine.Step();
    Render(0.05s);
    const auto samples = Render(0.2s);
    // Samples swing to both sides of zero and would cancel out in a plain sum, hence the absolute
    // values.
    const auto add = [](float sum, float sample) { return sum + std::abs(sample); };
    return std::accumulate(samples.begin(), samples.end(), 0.F, add) / static_cast<float>(samples.size());
  }

  ALCdevice* device = alcLoopbackOpenDeviceSOFT(nullptr);
  // Mono floats at kRate make one sample one float, which is what Render's buffer is sized for.
  // The device has to be declared before the output that takes it.
  OpenAlOutput output{
      device, {ALC_FREQUENCY, kRate, ALC_FORMAT_CHANNELS_SOFT, ALC_MONO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT}};
  TestEngine engine;
  AudioSource* source = nullptr;
};

TEST_F(OpenAlTest, VolumesScaleTheSoundAndOneShotsAddUp) {
  source->volume = 0.2F;
  source->Play();
  const float base = Loudness();
  // The later levels are divided by this one, so it must stand well clear of silence.
  ASSERT_GT(base, kSilence * 10);

  // Starting again makes the next measurement cover the same stretch of the clip, so that only the
  // volume differs: 0.1 against 0.2 is a half.
  source->Play();
  source->volume = 0.1F;
  EXPECT_NEAR(Loudness() / base, 0.5, 0.02);

  source->Stop();
  source->PlayOneShot(*source->clip);
  source->PlayOneShot(*source->clip);
  AudioListener::SetVolume(0.25F);
  // Two one-shots at 0.1 add up to the 0.2 of the base, and the listener's 0.25 is what remains.
  EXPECT_NEAR(Loudness() / base, 0.25, 0.02);

  source->mute = true;
  EXPECT_LT(Loudness(), kSilence);
  source->mute = false;
  source->node->Destroy();
  EXPECT_LT(Loudness(), kSilence);
}

TEST_F(OpenAlTest, PitchShortensTheSoundAndLoopingRepeatsIt) {
  source->pitch = 2;
  for (const bool loop : {false, true}) {
    source->loop = loop;
    source->Play();
    // At double pitch this plays the clip to its end, so only a loop can still be heard.
    Render(source->clip->Length() / 2);
    EXPECT_EQ(Loudness() > kSilence, loop);
  }
}

TEST_F(OpenAlTest, APauseHoldsSoundsWhereTheyAre) {
  source->Play();
  AudioListener::SetPaused(true);
  source->PlayOneShot(*source->clip);
  EXPECT_LT(Loudness(), kSilence);
  // A whole clip's length passes during the pause. Had the sounds moved on, nothing would be left
  // to hear afterwards.
  Render(source->clip->Length());
  AudioListener::SetPaused(false);
  EXPECT_GT(Loudness(), kSilence);

  AudioListener::SetPaused(true);
  source->ignoreListenerPause = true;
  source->Play();
  EXPECT_GT(Loudness(), kSilence);
  // Suspending the output silences even a source that ignores the listener's pause.
  output.SetSuspended(true);
  EXPECT_LT(Loudness(), kSilence);
}

TEST_F(OpenAlTest, ALoopRepeatsWithoutAGapAndSurvivesAStall) {
  source->loop = true;
  source->Play();
  const auto samples = Render(source->clip->Length() * 2 + 0.5s);
  const auto period = std::lround(source->clip->Length().count() * kRate);
  // Each sample is compared with the one a full clip later, starting a tenth of a second in, after
  // the mixer's fade. The extra half second rendered above keeps the later index inside the
  // buffer.
  for (int at = kRate / 10; at < kRate / 10 + period; ++at) ASSERT_NEAR(samples[at], samples[at + period], 0.01) << at;

  std::vector<float> unattended(5 * kRate);
  // Five seconds in one call, with no update of the output in between, stand for the stall.
  alcRenderSamplesSOFT(device, unattended.data(), 5 * kRate);
  EXPECT_GT(Loudness(), kSilence);
}

}  // namespace
}  // namespace penny
