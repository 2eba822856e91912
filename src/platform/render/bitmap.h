#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/base/math.h"

namespace penny {

using PixelSize = glm::ivec2;

/// Premultiplied 0xAARRGGBB pixels, in rows from the top.
struct Bitmap {
  Bitmap() = default;
  /// Transparent.
  explicit Bitmap(PixelSize size) : size(size), pixels(static_cast<size_t>(size.x) * size.y) {}

  PixelSize size{};
  std::vector<uint32_t> pixels;

  uint32_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * size.x + x]; }
  /// A strip of the full width.
  Bitmap Rows(int first, int count) const;
  /// Throws when the file cannot be written.
  void SavePng(const std::string& path) const;
};

}  // namespace penny
