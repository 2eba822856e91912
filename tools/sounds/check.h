#pragma once

#include <string>

#include "recipe.h"

namespace penny {

/// What is wrong with a decoded clip: too high a peak, the wrong loudness, or a click where it loops or ends.
std::vector<std::string> FindFaults(const Recipe& recipe, const Sound& sound);

}  // namespace penny
