#pragma once

#include <filesystem>

#include "kit/sound.h"

namespace penny {

/// Throws if the file cannot be read, or is not mono Ogg Vorbis at `kSampleRate`.
Sound ReadOgg(const std::filesystem::path& path);

/// Returns false, and leaves the file alone, if it holds this very sound already.
bool UpdateOgg(const std::filesystem::path& path, const Sound& sound);

}  // namespace penny
