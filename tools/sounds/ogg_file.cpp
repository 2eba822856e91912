#include "ogg_file.h"

#include <sndfile.hh>
#include <stdexcept>

namespace penny {
namespace {

constexpr int kFormat = SF_FORMAT_OGG | SF_FORMAT_VORBIS;

void WriteOgg(const std::filesystem::path& path, const Sound& sound) {
  SndfileHandle file(path.c_str(), SFM_WRITE, kFormat, 1, kSampleRate);
  if (file.error()) throw std::runtime_error(path.string() + ": " + file.strError());
  double quality = 0.55;
  file.command(SFC_SET_VBR_ENCODING_QUALITY, &quality, sizeof quality);

  // The encoder keeps a copy of its input on the stack, which a whole tune would overflow.
  constexpr size_t kBlock = 4096;
  for (size_t start = 0; start < sound.samples.size(); start += kBlock) {
    const sf_count_t count = std::min(kBlock, sound.samples.size() - start);
    if (file.write(&sound.samples[start], count) != count) throw std::runtime_error(file.strError());
  }
}

}  // namespace

Sound ReadOgg(const std::filesystem::path& path) {
  SndfileHandle file(path.c_str());
  if (file.error()) throw std::runtime_error(file.strError());
  if (file.format() != kFormat || file.channels() != 1 || file.samplerate() != kSampleRate) {
    throw std::runtime_error("not mono Ogg Vorbis at 44.1 kHz");
  }
  Sound sound{std::vector<double>(file.frames())};
  sound.samples.resize(file.read(sound.samples.data(), file.frames()));
  return sound;
}

bool UpdateOgg(const std::filesystem::path& path, const Sound& sound) {
  // Each Ogg stream gets a random serial number, so writing the same sound again would still show up as a change.
  const std::filesystem::path draft = path.string() + ".new";
  WriteOgg(draft, sound);
  if (exists(path) && ReadOgg(path).samples == ReadOgg(draft).samples) {
    remove(draft);
    return false;
  }
  rename(draft, path);
  return true;
}

}  // namespace penny
