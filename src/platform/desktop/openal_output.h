#pragma once

#include <AL/alc.h>

#include <map>
#include <memory>
#include <vector>

#include "platform/audio/audio_output.h"

namespace penny {

/// Sound through OpenAL, decoded as it plays so that none is held in memory. Without a device it is silent.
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
  void SetPaused(bool paused) override { paused_ = paused; }

  /// Holds every voice without exception, while the game itself stands still.
  void SetSuspended(bool suspended);
  /// Once a frame: starts, holds and feeds the voices, and frees those that have ended.
  void Update();

 private:
  class Stream;

  ALCdevice* device_;
  ALCcontext* context_ = nullptr;
  std::map<uint64_t, std::unique_ptr<Stream>> streams_;
  bool paused_ = false;
  bool suspended_ = false;
};

}  // namespace penny
