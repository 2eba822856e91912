#pragma once

#include "platform/render/bitmap.h"

namespace penny {

/// A bitmap as runs of equal pixels, which for flat cartoon art takes a small fraction of the memory.
class PackedBitmap {
 public:
  PackedBitmap() = default;
  explicit PackedBitmap(const Bitmap& bitmap);

  Bitmap Unpack() const;
  size_t Bytes() const { return values_.size() * sizeof(uint32_t) + lengths_.size(); }

 private:
  PixelSize size_{};
  std::vector<uint32_t> values_;
  std::vector<uint8_t> lengths_;
};

}  // namespace penny
