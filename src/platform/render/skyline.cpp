/*
 * Keeps only the filled depth of each stretch, so a rectangle rests on the deepest step it spans
 * and any gap above it is lost.
 */
#include "platform/render/skyline.h"

#include <algorithm>

namespace penny {

std::optional<PixelSize> Skyline::Place(PixelSize size) {
  std::optional<PixelSize> best;
  for (auto start = steps_.begin(); start != steps_.end() && start->x + size.x <= side_; ++start) {
    int top = 0;
    for (auto step = start; step != steps_.end() && step->x < start->x + size.x; ++step) top = std::max(top, step->y);
    if (top + size.y <= side_ && (!best || top < best->y)) best = {start->x, top};
  }
  if (!best) return best;

  const auto first = std::ranges::lower_bound(steps_, best->x, {}, &PixelSize::x);
  const auto beyond = std::ranges::upper_bound(steps_, best->x + size.x, {}, &PixelSize::x);
  // Copied before the erase destroys its source. With side 10, a first 4 by 3 rectangle leaves
  // steps (0, 3) and (4, 0).
  const PixelSize remainder{best->x + size.x, std::prev(beyond)->y};
  steps_.insert(steps_.erase(first, beyond), {{best->x, best->y + size.y}, remainder});
  return best;
}

}  // namespace penny
