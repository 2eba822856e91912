#pragma once

#include <string>
#include <vector>

#include "platform/scene/node.h"

namespace penny {

struct OfferedChoice {
  /// A slot number of the bar, or the tap method of a scene object.
  std::string name;
  Node* node = nullptr;
};

/// What the level is waiting for the player to pick from, within reach or not. Empty while no offer is open.
std::vector<OfferedChoice> OfferedChoices();
/// Null unless it is on offer.
Node* OfferedChoiceNamed(const std::string& name);

}  // namespace penny
