/*
 * Holds the volume and two independent pause flags for the run, and passes each change on to the
 * audio output. Sound is paused while either flag is set.
 */
#include "platform/audio/audio_listener.h"

#include <algorithm>

#include "platform/audio/audio_output.h"
#include "platform/base/services.h"

namespace penny {
namespace {

struct Listener {
  float volume = 1;
  bool paused = false;
  bool suspended = false;
};

}  // namespace

float AudioListener::Volume() { return Service<Listener>().volume; }

void AudioListener::SetVolume(float volume) {
  Service<Listener>().volume = std::clamp(volume, 0.F, 1.F);
  Service<AudioOutput>().SetVolume(Volume());
}

bool AudioListener::IsPaused() { return Service<Listener>().paused || Service<Listener>().suspended; }

void AudioListener::SetPaused(bool paused) {
  Service<Listener>().paused = paused;
  // Sends the combined state and not the argument: during a suspension, SetPaused(false) still
  // sends true.
  Service<AudioOutput>().SetPaused(IsPaused());
}

void AudioListener::SetSuspended(bool suspended) {
  Service<Listener>().suspended = suspended;
  Service<AudioOutput>().SetPaused(IsPaused());
}

}  // namespace penny
