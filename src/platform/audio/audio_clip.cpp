/*
 * Turns sound names into clips that are pointers into one table, so clips of the same resolved
 * path compare equal.
 */
#include "platform/audio/audio_clip.h"

#include <map>

#include "platform/audio/sound_reader.h"
#include "platform/base/services.h"
#include "platform/content/content.h"

namespace penny {

struct AudioClip::File {
  std::string name;
  std::string path;
  Seconds length;
};

AudioClip AudioClip::Load(const Data& name) {
  // Clips point into this map, which works because std::map keeps its entries in place when others
  // are added, and nothing is erased.
  static std::map<std::string, File> files;
  const std::string path = Service<Content>().Resolve("sounds", name, ".ogg");
  // A reader that throws does so before the insertion, so a bad file leaves no entry behind.
  if (!files.contains(path)) files.emplace(path, File{name.Text(), path, SoundReader(path).Length()});
  AudioClip clip;
  clip.file_ = &files.at(path);
  return clip;
}

std::string AudioClip::Name() const { return file_ != nullptr ? file_->name : ""; }
std::string AudioClip::Path() const { return file_ != nullptr ? file_->path : ""; }
Seconds AudioClip::Length() const { return file_ != nullptr ? file_->length : 0s; }

void Decode(const Data& data, AudioClip& clip, Node& /*scope*/) {
  clip = data.IsEmpty() ? AudioClip() : AudioClip::Load(data);
}

}  // namespace penny
