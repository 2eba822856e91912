#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/time.h"

namespace penny {

/// Decodes a sound file, a stretch at a time.
class SoundReader {
 public:
  /// Throws a `ContentError` unless the file is a whole mono or stereo sound.
  explicit SoundReader(const std::string& path);
  ~SoundReader();

  int Channels() const;
  int Rate() const;
  Seconds Length() const;

  /// The next `duration` of samples, with the channels interleaved. At the end of the file it goes on from the start
  /// when `loop` is set, and otherwise gives what is left.
  std::vector<int16_t> Read(Seconds duration, bool loop);

 private:
  struct File;
  std::unique_ptr<File> file_;
};

}  // namespace penny
