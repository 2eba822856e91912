#pragma once

#include <string>

namespace penny {

/// The values that remote tuning may overwrite, named as the remote variables are. Every launch starts from these.
struct TuningValues {
  // NOLINTBEGIN(readability-identifier-naming)
  /// The least seconds between two interstitials.
  int interstitial_timer = 15;
  /// No interstitial comes before this level.
  int min_level_interstitial = 1;
  /// The least seconds between a video's reward and an interstitial.
  int rv_inter_delay = 10;
  /// The end-of-level interstitial comes as the level-end screen opens (0), or as the player leaves it (1).
  int interstitial_endoflevel = 1;
  /// 1 allows an interstitial between two scenes of a level.
  int inter_midlevel = 1;
  /// The percent that a first win adds to the skin bar.
  int next_skin_progress_increase = 34;
  int AB_premium_level = 1;
  /// Anything but 0 plays the levels in the alternative order.
  int ab_levelfunnel = 0;
  std::string AB_experiment_group;
  // NOLINTEND(readability-identifier-naming)
};

}  // namespace penny
