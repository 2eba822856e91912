#pragma once

#include <memory>

#include "platform/content/data.h"
#include "platform/scene/node.h"

namespace penny {

/// Builds the nodes of a scene file under a root of their own, with every field bound and no handler run.
std::unique_ptr<Node> BuildScene(const Data& file);

/// A new, live use of the piece content/scenes/pieces/`piece`.yaml under `parent`, or at the top level.
Node& Instantiate(const std::string& piece, Node* parent = nullptr);

/// A sibling of `original` with its transforms and activity as they are now, and its components as the scene file
/// gave them. References within the original point within the clone.
Node& Clone(const Node& original);

}  // namespace penny
