#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/content/data.h"

namespace penny {

/// One node of a scene file, with the pieces it uses folded in. docs/content.md describes the format.
struct Blueprint {
  std::string name;
  /// The keys in lower case: `at`, `scale` and the like.
  Data properties;
  /// The capitalised keys. A component appears again for each use of a piece that changes its values.
  Data::Map components;
  std::vector<std::shared_ptr<const Blueprint>> children;
};

/// Reads a map of names and nodes.
std::vector<std::shared_ptr<const Blueprint>> ReadBlueprints(const Data& nodes);

}  // namespace penny
