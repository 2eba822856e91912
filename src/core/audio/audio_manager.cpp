/*
 * Plays the game's sounds on four sources, so that stopping one leaves the others sounding.
 * Loading fills `clips_` in the order of `kClipNames`, which lets the play methods use a `Clips`
 * number as the index.
 */
#include "core/audio/audio_manager.h"

#include "platform/scene/registry.h"
#include "platform/scene/world.h"

namespace penny {

REGISTER_COMPONENT(AudioManager);

void AudioManager::OnLoad(const Data& values) {
  for (const std::string_view name : kClipNames) {
    Decode(values.WithText(std::string(name)), clips_.emplace_back(), *node);
  }
}

void AudioManager::OnCreate() { BecomeTheInstance(this, instance); }

void AudioManager::PlayClip(Clips id) {
  source->PlayOneShot(clips_.at(static_cast<size_t>(id)));
  clipPlayed.Raise(id);
}

void AudioManager::Stop() { source->Stop(); }

void AudioManager::PlayLoop(Clips id) {
  source_loop->clip = clips_.at(static_cast<size_t>(id));
  source_loop->loop = true;
  source_loop->Play();
}

void AudioManager::StopLoop() { source_loop->Stop(); }

void AudioManager::PlayFootSteps(bool play, float speed) {
  // Set before playing, so that the steps start at the new pitch.
  characterFootStepsSource->pitch = speed;
  if (play) {
    characterFootStepsSource->Play();
  } else {
    characterFootStepsSource->Stop();
  }
}

void AudioManager::PlayScrems() { Start(&AudioManager::Screams); }

void AudioManager::StopScreams() {
  // The sequence has to end too: with only the source silenced, it would take the scream for
  // finished and start another after 0.5 s.
  Component::Stop(&AudioManager::Screams);
  femaleScreamSource->Stop();
}

Sequence AudioManager::Screams() {
  while (true) {
    femaleScreamSource->clip = femaleScreams[0];
    femaleScreamSource->Play();
    co_await Until{[this] { return !femaleScreamSource->IsPlaying(); }};
    co_await 0.5s;
  }
}

}  // namespace penny
