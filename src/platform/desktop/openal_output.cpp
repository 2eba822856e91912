#include "platform/desktop/openal_output.h"

#include <AL/al.h>
#include <AL/alext.h>

namespace penny {
namespace {

/// Longer clips, such as the music, would stall a frame while they are decoded.
constexpr Seconds kLongestDecodedAtOnce = 3s;

ALint StateOf(ALuint source) {
  ALint state = 0;
  alGetSourcei(source, AL_SOURCE_STATE, &state);
  return state;
}

}  // namespace

OpenAlOutput::OpenAlOutput() : OpenAlOutput(alcOpenDevice(nullptr), {}) {}

OpenAlOutput::OpenAlOutput(ALCdevice* device, std::vector<int> attributes) : device_(device) {
  if (device_ == nullptr) return;
  // Nothing is placed in space, so headphone filters would only colour the sound.
  attributes.insert(attributes.end(), {ALC_HRTF_SOFT, ALC_FALSE, 0});
  context_ = alcCreateContext(device_, attributes.data());
  alcMakeContextCurrent(context_);
}

OpenAlOutput::~OpenAlOutput() {
  if (HasDevice()) {
    for (const auto& [id, source] : sources_) alDeleteSources(1, &source.name);
    for (const auto& [clip, buffer] : buffers_) alDeleteBuffers(1, &buffer.name);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
  }
  if (device_ != nullptr) alcCloseDevice(device_);
}

void OpenAlOutput::Start(const Voice& voice) {
  if (!HasDevice()) return;
  ALuint name = 0;
  alGenSources(1, &name);
  if (name == 0) return;  // hundreds are playing already
  sources_[voice.id] = {voice.clip, voice.ignoresPause, name};
  Adjust(voice);
  Update();
}

void OpenAlOutput::Adjust(const Voice& voice) {
  const auto source = sources_.find(voice.id);
  if (source == sources_.end()) return;
  alSourcef(source->second.name, AL_GAIN, voice.gain);
  alSourcef(source->second.name, AL_PITCH, voice.pitch);
  alSourcei(source->second.name, AL_LOOPING, voice.loop ? AL_TRUE : AL_FALSE);
}

void OpenAlOutput::Stop(const Voice& voice) {
  if (const auto source = sources_.extract(voice.id)) alDeleteSources(1, &source.mapped().name);
}

void OpenAlOutput::SetVolume(float volume) {
  if (HasDevice()) alListenerf(AL_GAIN, volume);
}

void OpenAlOutput::SetPaused(bool paused) {
  paused_ = paused;
  Update();
}

void OpenAlOutput::SetSuspended(bool suspended) {
  suspended_ = suspended;
  Update();
}

void OpenAlOutput::Update() {
  std::erase_if(sources_, [](const auto& entry) {
    const bool ended = StateOf(entry.second.name) == AL_STOPPED;
    if (ended) alDeleteSources(1, &entry.second.name);
    return ended;
  });
  for (const auto& [id, source] : sources_) {
    const ALint state = StateOf(source.name);
    if (suspended_ || (paused_ && !source.ignoresPause)) {
      if (state == AL_PLAYING) alSourcePause(source.name);
    } else if (state == AL_PAUSED) {
      alSourcePlay(source.name);
    } else if (const ALuint buffer = state == AL_INITIAL ? BufferOf(source.clip) : 0) {
      alSourcei(source.name, AL_BUFFER, static_cast<ALint>(buffer));
      alSourcePlay(source.name);
    }
  }
}

unsigned OpenAlOutput::BufferOf(AudioClip clip) {
  Buffer& buffer = buffers_[clip];
  if (buffer.name != 0) return buffer.name;
  if (!buffer.decoding.valid()) {
    const auto when = clip.Length() > kLongestDecodedAtOnce ? std::launch::async : std::launch::deferred;
    buffer.decoding = std::async(when, [clip] { return clip.ReadSamples(); });
  }
  if (buffer.decoding.wait_for(0s) == std::future_status::timeout) return 0;

  const Samples samples = buffer.decoding.get();
  alGenBuffers(1, &buffer.name);
  alBufferData(buffer.name, samples.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.values.data(),
               static_cast<ALsizei>(samples.values.size() * sizeof(int16_t)), samples.rate);
  return buffer.name;
}

}  // namespace penny
