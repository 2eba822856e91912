#pragma once

#include <cstdint>

#include "platform/audio/audio_clip.h"

namespace penny {

/// One playing of a clip.
struct Voice {
  uint64_t id = 0;
  AudioClip clip;
  bool loop = false;
  float gain = 1;
  float pitch = 1;
  bool ignoresPause = false;
};

/// Makes the voices heard. This one is silent. The game never asks it anything, so it plays the same with any output.
class AudioOutput {
 public:
  virtual ~AudioOutput() = default;
  /// A voice that does not loop ends by itself.
  virtual void Start(const Voice& /*voice*/) {}
  /// Its gain, pitch or looping has changed.
  virtual void Adjust(const Voice& /*voice*/) {}
  virtual void Stop(const Voice& /*voice*/) {}
  virtual void SetVolume(float /*volume*/) {}
  /// Holds the voices where they are, also those started meanwhile.
  virtual void SetPaused(bool /*paused*/) {}
};

}  // namespace penny
