#pragma once

#include <optional>
#include <vector>

#include "platform/scene/node_arg.h"
#include "platform/ui/tap_area.h"

// Screen points are those of a canvas: pixels of the 1080x1920 screen from its middle, y up.
namespace penny {

/// What takes a tap at `point`: the topmost interface element, else the scene object drawn in front. Null for nothing.
TapArea* HitTest(Vec2 point);

/// Where the middle of a node's tap area is on the screen, or the node itself when it has none.
Vec2 ScreenPointOf(NodeArg target);

/// A point at which a tap reaches the node's tap area. None while it is hidden, covered, off screen or unresponsive.
std::optional<Vec2> TapPointOf(NodeArg target);

struct Tappable {
  TapArea* area;
  Vec2 point;
};
/// Every area that has a `TapPointOf` right now, topmost first. Panels and covers are among them.
std::vector<Tappable> AllTappable();

}  // namespace penny
