#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/base/time.h"
#include "platform/content/data.h"

namespace penny {

class Node;

/// Decoded sound, with the channels interleaved.
struct Samples {
  int channels = 1;
  int rate = 0;
  std::vector<int16_t> values;
};

/// A sound from content/sounds/, cheap to copy and valid for the whole process. Loading reads only the file's
/// headers; the output decodes it when it first plays. The default is no sound.
class AudioClip {
 public:
  AudioClip() = default;
  /// "Flush" is sounds/Flush.ogg. A missing or malformed file is blamed on `name`.
  static AudioClip Load(const Data& name);

  explicit operator bool() const { return file_ != nullptr; }
  auto operator<=>(const AudioClip&) const = default;

  std::string Name() const;
  Seconds Length() const;
  /// Safe on any thread. Throws a `ContentError` on a damaged file.
  Samples ReadSamples() const;

 private:
  struct File;
  const File* file_ = nullptr;
};

void Decode(const Data& data, AudioClip& clip, Node& scope);

}  // namespace penny
