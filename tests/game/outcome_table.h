#pragma once

#include <string>
#include <vector>

#include "playtest/playthrough.h"

namespace penny {

/// A row of a scene's table in outcomes/: see the README there.
struct ExpectedOutcome {
  Picks picks;
  std::string marksAndEnding;
};

/// Throws when the scene has no table.
std::vector<ExpectedOutcome> OutcomeTable(const std::string& scene);
/// The first row that wins without a wrong pick.
Picks SolutionOf(const std::string& scene);

}  // namespace penny
