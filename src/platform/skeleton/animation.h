#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/tween/ease.h"

namespace penny {

/// The value of every channel of a rig. `Rig` says which channel is which.
using Pose = std::vector<float>;

/// One channel over time.
struct Track {
  struct Key {
    float time = 0;
    float value = 0;
    /// How the value arrives here. Without one it follows a smooth curve through the keys.
    std::optional<Ease> ease;
  };

  std::vector<Key> keys;
  /// Jumps from key to key, as pictures do.
  bool stepped = false;

  float Sample(float time) const;

 private:
  float SlopeAt(size_t index) const;
};

/// A sine wave on top of a channel: breathing, trembling, scrubbing.
struct Sway {
  size_t channel = 0;
  float amplitude = 0;
  float cycles = 1;
  float phase = 0;
  /// The stretch of the animation that the cycles fill, in seconds.
  float from = 0;
  float to = 0;
};

/// A sound that belongs to a moment of an animation: the vase meets the floor.
struct SoundCue {
  float time = 0;
  AudioClip clip;
};

struct Animation {
  std::string name;
  float length = 0;
  /// How long the pose before takes to melt into this one.
  float blend = 0.15F;
  /// It carries the figure to a place where the script will put the node, a moment before or after the next animation.
  bool travels = false;
  std::map<size_t, Track> tracks;
  std::vector<Sway> sways;
  std::vector<SoundCue> sounds;
  /// Heard as the animation starts, and not again on later laps.
  AudioClip opening;

  /// Writes the channels that this animation moves.
  void Apply(float time, Pose& pose) const;
  /// Takes over the tracks, sways and sounds of `other`, played `repeat` times within this one's length.
  void Inherit(const Animation& other, int repeat);
};

}  // namespace penny
