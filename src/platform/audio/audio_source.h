#pragma once

#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_output.h"
#include "platform/scene/field.h"

namespace penny {

/// A channel of sound: one clip of its own, and any number of one-shots on top. It plays in real time, whatever the
/// time scale, and only while its node is active. Changes to the fields reach what is playing within a frame.
class AudioSource final : public Component {
 public:
  Field<AudioClip> clip{this, "clip", {}};
  Field<bool> loop{this, "loop", false};
  Field<float> pitch{this, "pitch", 1};
  Field<float> volume{this, "volume", 1};
  Field<bool> mute{this, "mute", false};
  /// Plays `clip` whenever the node becomes active.
  Field<bool> playOnCreate{this, "playOnCreate", false};
  /// Read when a sound starts.
  Field<bool> ignoreListenerPause{this, "ignoreListenerPause", false};

  AudioSource();

  /// Plays `clip` from the beginning, in place of an earlier `Play`.
  void Play();
  /// Cuts the one-shots too.
  void Stop();
  /// An empty clip plays nothing.
  void PlayOneShot(AudioClip shot);
  /// Follows the clips' lengths on the frame clock, with or without a sound device.
  bool IsPlaying() const { return !playing_.empty(); }

 private:
  struct Playing {
    Voice voice;
    bool isOneShot = false;
    double secondsLeft = 0;
    int64_t startFrame = 0;
  };

  void OnActivate() override;
  void OnUpdate() override;
  void OnDeactivate() override { Stop(); }

  void Begin(AudioClip sound, bool isOneShot);
  /// Gives the voice the values of the fields. False when it had them already.
  bool FollowFields(Playing& playing) const;

  std::vector<Playing> playing_;
};

}  // namespace penny
