/*
 * Opens a sound through libsndfile, refuses what it cannot use, and decodes from the handle's
 * current position, so each Read continues where the last one stopped.
 */
#include "platform/audio/sound_reader.h"

#include <sndfile.h>

#include <algorithm>

#include "platform/content/error.h"

namespace penny {
namespace {

/// A file that is cut short reports an endless length.
constexpr sf_count_t kLongestSeconds = 3600;

}  // namespace

struct SoundReader::File {
  SF_INFO info{};
  std::unique_ptr<SNDFILE, decltype(&sf_close)> handle{nullptr, &sf_close};
};

SoundReader::SoundReader(const std::string& path) : file_(std::make_unique<File>()) {
  SF_INFO& info = file_->info;
  file_->handle.reset(sf_open(path.c_str(), SFM_READ, &info));
  // The handle is tested first, as the other fields only count once the file is open. The length
  // limit scales with the rate: at 44100 Hz it is 158,760,000 frames.
  if (!file_->handle || info.channels > 2 || info.frames <= 0 || info.frames > kLongestSeconds * info.samplerate) {
    throw ContentError(path, 1, "this is not a whole mono or stereo sound");
  }
}

// Defined here because the unique_ptr needs the complete File to delete it.
SoundReader::~SoundReader() = default;

int SoundReader::Channels() const { return file_->info.channels; }
int SoundReader::Rate() const { return file_->info.samplerate; }
Seconds SoundReader::Length() const { return Seconds(file_->info.frames) / Rate(); }

std::vector<int16_t> SoundReader::Read(Seconds duration, bool loop) {
  // As floats: a lossy file can peak above full scale, which the library's own conversion would wrap around.
  std::vector<float> values(static_cast<size_t>(duration.count() * Rate()) * Channels());
  SNDFILE* handle = file_->handle.get();
  sf_count_t filled = sf_read_float(handle, values.data(), std::ssize(values));
  // Starting at 1 only lets the loop begin; a pass that reads nothing ends it, so it cannot spin
  // on a file that yields no more. A mono file of 2 samples asked for 5 is read as 2, 2 and 1.
  for (sf_count_t more = 1; loop && more > 0 && filled < std::ssize(values); filled += more) {
    sf_seek(handle, 0, SEEK_SET);
    more = sf_read_float(handle, values.data() + filled, std::ssize(values) - filled);
  }
  // Sized by what was read, so without looping the result is shorter near the end of the file and
  // empty after it.
  std::vector<int16_t> samples(filled);
  // Both ends scale by 32767: a peak of 1.2 becomes 32767, and -1 becomes -32767.
  std::transform(values.begin(), values.begin() + filled, samples.begin(),
                 [](float value) { return static_cast<int16_t>(std::clamp(value, -1.F, 1.F) * INT16_MAX); });
  return samples;
}

}  // namespace penny
