#pragma once

#include <AL/alc.h>

#include <future>
#include <map>
#include <vector>

#include "platform/audio/audio_output.h"

namespace penny {

/// Sound through OpenAL. Without a device it is silent.
class OpenAlOutput final : public AudioOutput {
 public:
  /// On the system's default device.
  OpenAlOutput();
  /// Takes over `device`, which may be null. `attributes` are further pairs for its context.
  OpenAlOutput(ALCdevice* device, std::vector<int> attributes);
  OpenAlOutput(const OpenAlOutput&) = delete;
  OpenAlOutput& operator=(const OpenAlOutput&) = delete;
  ~OpenAlOutput() override;

  bool HasDevice() const { return context_ != nullptr; }

  void Start(const Voice& voice) override;
  void Adjust(const Voice& voice) override;
  void Stop(const Voice& voice) override;
  void SetVolume(float volume) override;
  void SetPaused(bool paused) override;

  /// Holds every voice without exception, while the game itself stands still.
  void SetSuspended(bool suspended);
  /// Once a frame: starts the voices whose clips have been decoded meanwhile, and frees those that have ended.
  void Update();

 private:
  struct Buffer {
    std::future<Samples> decoding;
    unsigned name = 0;  // 0 until the clip is decoded
  };
  struct Source {
    AudioClip clip;
    bool ignoresPause = false;
    unsigned name = 0;
  };

  /// 0 while the clip is being decoded.
  unsigned BufferOf(AudioClip clip);

  ALCdevice* device_;
  ALCcontext* context_ = nullptr;
  std::map<AudioClip, Buffer> buffers_;
  std::map<uint64_t, Source> sources_;
  bool paused_ = false;
  bool suspended_ = false;
};

}  // namespace penny
