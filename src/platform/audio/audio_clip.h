#pragma once

#include <string>

#include "platform/base/time.h"
#include "platform/content/data.h"

namespace penny {

class Node;

/// A sound from content/sounds/, cheap to copy and valid for the whole process. Loading reads only the file's
/// headers; the output decodes it as it plays. The default is no sound.
class AudioClip {
 public:
  AudioClip() = default;
  /// "Flush" is sounds/Flush.ogg. A missing file is blamed on `name`, a malformed one on itself.
  static AudioClip Load(const Data& name);

  explicit operator bool() const { return file_ != nullptr; }
  bool operator==(const AudioClip&) const = default;

  std::string Name() const;
  Seconds Length() const;
  std::string Path() const;

 private:
  struct File;
  const File* file_ = nullptr;
};

void Decode(const Data& data, AudioClip& clip, Node& scope);

}  // namespace penny
