#pragma once

#include <optional>
#include <vector>

#include "platform/render/bitmap.h"

namespace penny {

/// Packs rectangles into a square in the order they come, each as near the top as it will go.
class Skyline {
 public:
  explicit Skyline(int side) : side_(side) {}

  /// The top left corner of the room taken, if there is any.
  std::optional<PixelSize> Place(PixelSize size);

 private:
  int side_;
  /// Where each level stretch starts, left to right, and how deep the square is filled there.
  std::vector<PixelSize> steps_{{0, 0}};
};

}  // namespace penny
