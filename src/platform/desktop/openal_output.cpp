#include "platform/desktop/openal_output.h"

#include <AL/al.h>
#include <AL/alext.h>

#include <deque>

#include "platform/audio/sound_reader.h"

namespace penny {
namespace {

/// Together, long enough to play on through a slow scene load.
constexpr Seconds kStretch = 0.25s;
constexpr size_t kStretchesAhead = 6;

}  // namespace

/// One voice: a source with a queue of the next few stretches of its clip.
class OpenAlOutput::Stream {
 public:
  explicit Stream(const Voice& voice) : reader_(voice.clip.Path()) {
    alGenSources(1, &source_);
    Adjust(voice);
  }
  Stream(const Stream&) = delete;
  Stream& operator=(const Stream&) = delete;
  ~Stream() {
    alDeleteSources(1, &source_);
    for (const ALuint buffer : queue_) alDeleteBuffers(1, &buffer);
  }

  bool IgnoresPause() const { return voice_.ignoresPause; }

  void Adjust(const Voice& voice) {
    voice_ = voice;
    alSourcef(source_, AL_GAIN, voice.gain);
    alSourcef(source_, AL_PITCH, voice.pitch);
  }

  void Hold() const { alSourcePause(source_); }

  /// False once the clip has been heard to its end.
  bool PlayOn() {
    // Asked first: a source that ran dry after the queue was cleared would start again from a played stretch.
    const bool playing = Get(AL_SOURCE_STATE) == AL_PLAYING;
    DropPlayed();
    // Two a frame at most, which spreads the decoding out and still outruns the slowest frame rate.
    for (int i = 0; i < 2 && queue_.size() < kStretchesAhead; ++i) QueueStretch();
    if (queue_.empty()) return false;
    if (!playing) alSourcePlay(source_);
    return true;
  }

 private:
  ALint Get(ALenum property) const {
    ALint value = 0;
    alGetSourcei(source_, property, &value);
    return value;
  }

  void DropPlayed() {
    for (int count = Get(AL_BUFFERS_PROCESSED); count > 0; --count) {
      alSourceUnqueueBuffers(source_, 1, &queue_.front());
      alDeleteBuffers(1, &queue_.front());
      queue_.pop_front();
    }
  }

  void QueueStretch() {
    const std::vector<int16_t> samples = reader_.Read(kStretch, voice_.loop);
    if (samples.empty() || source_ == 0) return;
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, reader_.Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(samples.size() * sizeof(int16_t)), reader_.Rate());
    alSourceQueueBuffers(source_, 1, &buffer);
    queue_.push_back(buffer);
  }

  Voice voice_;
  SoundReader reader_;
  ALuint source_ = 0;  // stays 0 when hundreds are playing already
  std::deque<ALuint> queue_;
};

OpenAlOutput::OpenAlOutput() : OpenAlOutput(alcOpenDevice(nullptr), {}) {}

OpenAlOutput::OpenAlOutput(ALCdevice* device, std::vector<int> attributes) : device_(device) {
  if (device_ == nullptr) return;
  // Nothing is placed in space, so headphone filters would only colour the sound.
  attributes.insert(attributes.end(), {ALC_HRTF_SOFT, ALC_FALSE, 0});
  context_ = alcCreateContext(device_, attributes.data());
  alcMakeContextCurrent(context_);
}

OpenAlOutput::~OpenAlOutput() {
  streams_.clear();
  if (HasDevice()) {
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
  }
  if (device_ != nullptr) alcCloseDevice(device_);
}

void OpenAlOutput::Start(const Voice& voice) {
  if (HasDevice()) streams_.emplace(voice.id, std::make_unique<Stream>(voice));
}

void OpenAlOutput::Adjust(const Voice& voice) {
  if (const auto stream = streams_.find(voice.id); stream != streams_.end()) stream->second->Adjust(voice);
}

void OpenAlOutput::Stop(const Voice& voice) { streams_.erase(voice.id); }

void OpenAlOutput::SetVolume(float volume) {
  if (HasDevice()) alListenerf(AL_GAIN, volume);
}

void OpenAlOutput::SetSuspended(bool suspended) {
  suspended_ = suspended;
  Update();
}

void OpenAlOutput::Update() {
  std::erase_if(streams_, [this](const auto& entry) {
    Stream& stream = *entry.second;
    if (!suspended_ && (!paused_ || stream.IgnoresPause())) return !stream.PlayOn();
    stream.Hold();
    return false;
  });
}

}  // namespace penny
