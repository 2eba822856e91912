#pragma once

#include "core/audio/clips.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/field.h"

namespace penny {

/// The game's one sound player, kept across scenes. Its channels are independent and can all sound together.
class AudioManager final : public Component {
 public:
  using Clips = penny::Clips;

  static inline Handle<AudioManager> instance;
  static inline Event<Clips> clipPlayed;

  /// One-shot effects, which overlap.
  Ref<AudioSource> source{this, "source"};
  /// One looping effect at a time.
  Ref<AudioSource> source_loop{this, "source_loop"};
  Ref<AudioSource> characterFootStepsSource{this, "characterFootStepsSource"};
  Ref<AudioSource> femaleScreamSource{this, "femaleScreamSource"};
  /// Only the first is played.
  Field<std::vector<AudioClip>> femaleScreams{this, "femaleScreams"};

  void PlayClip(Clips id);
  /// Cuts every one-shot effect.
  void Stop();
  /// From its beginning, in place of the loop that was playing.
  void PlayLoop(Clips id);
  void StopLoop();
  /// `speed` is the pitch: 1 for a walk.
  void PlayFootSteps(bool play, float speed);
  /// Screams again and again until `StopScreams`.
  void PlayScrems();
  void StopScreams();

 private:
  void OnLoad(const Data& values) override;
  void OnCreate() override;
  Sequence Screams();

  std::vector<AudioClip> clips_;
};

}  // namespace penny
