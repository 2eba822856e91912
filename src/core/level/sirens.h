#pragma once

#include "platform/audio/audio_source.h"

namespace penny {

/// The police, drawing near: a wail that swells, and a red and a blue light that flash in turn, ever wider.
class Sirens final : public Component {
 public:
  /// The wail reaches its full volume after `approach`.
  void Play(Seconds approach);
  /// No further flash begins. The next `Play` goes on from the size that they have reached.
  void StopLights();
  void ShrinkLights();
  void StopSound();

 private:
  Sequence AnimateSirensCor();

  Ref<Node> redSiren_{this, "redSiren"};
  Ref<Node> blueSiren_{this, "blueSiren"};
  Ref<AudioSource> sirenSounds_{this, "sirenSounds"};
  float scaleSize_ = 1;
};

}  // namespace penny
