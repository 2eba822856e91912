#pragma once

#include "platform/scene/node.h"
#include "platform/sequence/sequence.h"

namespace penny {

/// Sends the sprites under `waves` off to the right one after another, growing and fading like a sound.
Sequence SpreadWaves(Node& waves);
/// Calls them back to where they start from, at no size.
void ResetWaves(Node& waves);

}  // namespace penny
