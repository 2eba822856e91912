#pragma once

#include <optional>

#include "platform/base/math.h"

namespace penny {

/// A point of the screen at which the scene is see-through right now. It samples a grid that runs along the edges, and
/// needs no renderer.
std::optional<Vec2> FindBackdropGap();

}  // namespace penny
