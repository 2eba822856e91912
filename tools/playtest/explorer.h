#pragma once

#include "playtest/playthrough.h"

namespace penny {

struct Exploration {
  int branches = 0;
  /// Each fault once, with the first branch that showed it.
  std::vector<Finding> findings;
};

/// Plays every branch of a scene: each choice of each offer, each skip button, and a continue after each wrong pick.
/// A branch has at most one skip and one continue.
Exploration Explore(const std::string& scene, const HarnessOptions& options = {});

}  // namespace penny
