#pragma once

#include "platform/scene/node_arg.h"
#include "platform/tween/tweener.h"

// The small movements that all screens share.
namespace penny {

/// Shows `target` and grows it from nothing to its full size, overshooting unless eased otherwise.
Tween& PopIn(NodeArg target, Seconds duration = 0.3s);

/// Makes `target` throb for ever about its full size, in place of whatever moved it before.
Tween& Pulse(NodeArg target);

/// Makes `target` rock for ever about the upright, in place of whatever moved it before.
Tween& Wobble(NodeArg target);

}  // namespace penny
