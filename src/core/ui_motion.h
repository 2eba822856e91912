#pragma once

#include "core/consts.h"
#include "platform/scene/node_arg.h"
#include "platform/tween/tweener.h"

// The small movements that all screens share. Each takes the place of whatever was moving its target.
namespace penny {

/// Shows `target` and grows it from nothing to its full size, overshooting unless eased otherwise.
Tween& PopIn(NodeArg target, Seconds duration = 0.3s);

/// Makes `target` throb for ever about its full size.
Tween& Pulse(NodeArg target, Vec3 amount = Consts::ANIM_UI_PUNCH_FACTOR);

/// Makes `target` rock for ever about the upright.
Tween& Wobble(NodeArg target);

}  // namespace penny
