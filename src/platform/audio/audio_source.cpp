/*
 * Keeps a list of running sounds and counts each down on the frame clock, since the output is
 * never asked what has ended. Play and PlayOneShot both go through Begin, which starts a voice and
 * lists it; OnUpdate then takes off the elapsed time, passes on changed fields and drops what has
 * run out.
 */
#include "platform/audio/audio_source.h"

#include <algorithm>

#include "platform/audio/audio_listener.h"
#include "platform/scene/registry.h"

namespace penny {
namespace {

// With a pitch of zero or less the countdown would never reach its end.
constexpr float kLowestPitch = 0.01F;

struct VoiceIds {
  uint64_t last = 0;
};

}  // namespace

AudioSource::AudioSource() {
  Expose("Play", &AudioSource::Play);
  Expose("Stop", &AudioSource::Stop);
}

void AudioSource::Play() {
  // The list holds at most one sound that is not a one-shot, because the earlier one is removed
  // here before Begin adds another.
  const auto earlier = std::ranges::find(playing_, false, &Playing::isOneShot);
  if (earlier != playing_.end()) {
    Service<AudioOutput>().Stop(earlier->voice);
    playing_.erase(earlier);
  }
  Begin(*clip, false);
}

void AudioSource::Stop() {
  for (const Playing& playing : playing_) Service<AudioOutput>().Stop(playing.voice);
  playing_.clear();
}

void AudioSource::PlayOneShot(AudioClip shot) { Begin(shot, true); }

void AudioSource::OnActivate() {
  if (*playOnCreate) Play();
}

void AudioSource::OnUpdate() {
  for (Playing& playing : playing_) {
    const bool held = AudioListener::IsPaused() && !playing.voice.ignoresPause;
    // In the frame in which a sound starts, the delta covers time before it began, so nothing is
    // taken off yet.
    if (!held && playing.startFrame != Time::Frame()) {
      // A higher pitch uses the clip up faster: at pitch 2, a frame of 0.05 s takes off 0.1 s.
      playing.secondsLeft -= Time::RealDelta() * playing.voice.pitch;
    }
    if (FollowFields(playing)) Service<AudioOutput>().Adjust(playing.voice);
    while (playing.voice.loop && playing.secondsLeft <= 0) playing.secondsLeft += playing.voice.clip.Length().count();
  }
  // No Stop is sent, because a voice that does not loop ends by itself in the output.
  std::erase_if(playing_, [](const Playing& playing) { return playing.secondsLeft <= 0; });
}

void AudioSource::Begin(AudioClip sound, bool isOneShot) {
  if (!sound || !node->IsActive()) return;
  Playing playing{{++Service<VoiceIds>().last, sound}, isOneShot, sound.Length().count(), Time::Frame()};
  playing.voice.ignoresPause = *ignoreListenerPause;
  FollowFields(playing);
  Service<AudioOutput>().Start(playing.voice);
  playing_.push_back(playing);
}

bool AudioSource::FollowFields(Playing& playing) const {
  Voice& voice = playing.voice;
  const Voice before = voice;
  voice.loop = *loop && !playing.isOneShot;
  voice.gain = *mute ? 0 : std::clamp(*volume, 0.F, 1.F);
  voice.pitch = std::max(*pitch, kLowestPitch);
  return voice.loop != before.loop || voice.gain != before.gain || voice.pitch != before.pitch;
}

REGISTER_COMPONENT(AudioSource);

}  // namespace penny
