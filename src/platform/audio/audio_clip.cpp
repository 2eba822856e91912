#include "platform/audio/audio_clip.h"

#include <fmt/core.h>
#include <sndfile.h>

#include <algorithm>
#include <map>
#include <memory>

#include "platform/base/services.h"
#include "platform/content/content.h"

namespace penny {
namespace {

/// A file that is cut short reports an endless length.
constexpr sf_count_t kLongestSeconds = 3600;

auto Open(const std::string& path, SF_INFO& info) {
  return std::unique_ptr<SNDFILE, decltype(&sf_close)>(sf_open(path.c_str(), SFM_READ, &info), &sf_close);
}

bool IsPlayable(const SF_INFO& info) {
  return info.channels <= 2 && info.frames > 0 && info.frames <= kLongestSeconds * info.samplerate;
}

}  // namespace

struct AudioClip::File {
  std::string name;
  std::string path;
  Seconds length;
};

AudioClip AudioClip::Load(const Data& name) {
  static std::map<std::string, File> files;
  const std::string path = Service<Content>().Resolve("sounds", name, ".ogg");
  if (!files.contains(path)) {
    SF_INFO info{};
    if (!Open(path, info) || !IsPlayable(info)) name.Fail(fmt::format("{} is not a whole mono or stereo sound", path));
    files[path] = {name.Text(), path, Seconds(static_cast<float>(info.frames) / static_cast<float>(info.samplerate))};
  }
  AudioClip clip;
  clip.file_ = &files[path];
  return clip;
}

std::string AudioClip::Name() const { return file_ != nullptr ? file_->name : ""; }

Seconds AudioClip::Length() const { return file_ != nullptr ? file_->length : 0s; }

Samples AudioClip::ReadSamples() const {
  SF_INFO info{};
  const auto file = Open(file_->path, info);
  if (!file || !IsPlayable(info)) throw ContentError(file_->path, 1, "cannot read this sound");

  // Read as floats: a lossy file can peak above full scale, which the library's own conversion would wrap around.
  Samples samples{info.channels, info.samplerate};
  samples.values.reserve(info.frames * info.channels);
  std::vector<float> block(4096);
  while (const sf_count_t count = sf_read_float(file.get(), block.data(), std::ssize(block))) {
    std::transform(block.begin(), block.begin() + count, std::back_inserter(samples.values),
                   [](float value) { return static_cast<int16_t>(std::clamp(value, -1.F, 1.F) * INT16_MAX); });
  }
  if (samples.values.empty()) throw ContentError(file_->path, 1, "this sound is damaged");
  return samples;
}

void Decode(const Data& data, AudioClip& clip, Node& /*scope*/) {
  clip = data.IsEmpty() ? AudioClip() : AudioClip::Load(data);
}

}  // namespace penny
