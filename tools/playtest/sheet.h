#pragma once

#include <limits>

#include "playtest/playthrough.h"

namespace penny {

struct SheetOptions {
  std::string path;
  /// Seconds between frames. Left out, the frames fill one page, unless that spreads them too thin.
  std::optional<double> interval;
  double from = 0;
  double to = std::numeric_limits<double>::infinity();
  /// Starts at this pick, counted from 1.
  size_t fromPick = 0;
  /// One full-size frame, of this second, instead of a grid.
  std::optional<double> frame;
};

/// Plays the run and draws it: frames at even times, the moment of each pick and the last one, leaving out whatever an
/// ad or an offer covers. Returns the files written: `path`, and for a long run NAME-2.png and so on.
std::vector<std::string> WriteContactSheet(const PlayRequest& request, const SheetOptions& options);

}  // namespace penny
