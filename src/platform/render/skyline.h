#pragma once

#include <optional>
#include <vector>

#include "platform/render/bitmap.h"

namespace penny {

/// Packs rectangles into a larger one in the order they come, each as near the top as it will go.
class Skyline {
 public:
  explicit Skyline(PixelSize size) : size_(size) {}

  PixelSize Size() const { return size_; }
  /// The top left corner of the room taken, if there is any.
  std::optional<PixelSize> Place(PixelSize size);

 private:
  PixelSize size_;
  /// Where each level stretch starts, left to right, and how deep it is filled there.
  std::vector<PixelSize> steps_{{0, 0}};
};

}  // namespace penny
