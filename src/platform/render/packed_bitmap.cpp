/*
 * Converts a bitmap to runs of equal pixels and back, the value and the length of run i standing
 * at index i of two parallel arrays.
 */
#include "platform/render/packed_bitmap.h"

#include <algorithm>

namespace penny {

PackedBitmap::PackedBitmap(const Bitmap& bitmap) : size_(bitmap.size) {
  for (auto run = bitmap.pixels.begin(); run != bitmap.pixels.end(); run += lengths_.back()) {
    // A length must fit a byte, so 600 equal pixels become runs of 255, 255 and 90.
    const auto limit = run + std::min<std::ptrdiff_t>(bitmap.pixels.end() - run, UINT8_MAX);
    const auto end = std::find_if(run, limit, [value = *run](uint32_t pixel) { return pixel != value; });
    values_.push_back(*run);
    lengths_.push_back(static_cast<uint8_t>(end - run));
  }
  values_.shrink_to_fit();
  lengths_.shrink_to_fit();
}

Bitmap PackedBitmap::Unpack() const {
  Bitmap bitmap(size_);
  auto pixel = bitmap.pixels.begin();
  for (size_t run = 0; run < values_.size(); ++run) pixel = std::fill_n(pixel, lengths_[run], values_[run]);
  return bitmap;
}

}  // namespace penny
