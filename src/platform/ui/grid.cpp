/*
 * Lays out the active children row by row from the top left, centred on the node's `Rect` or else
 * on its origin. `Arrange` counts them afresh on each run, so hiding a child closes the gap it
 * leaves.
 */
#include "platform/ui/grid.h"

#include <algorithm>

#include "platform/engine.h"
#include "platform/scene/registry.h"
#include "platform/ui/rect.h"

namespace penny {

REGISTER_COMPONENT(Grid);

void Grid::OnLoad(const Data& values) {
  if (columns < 0) values.Fail("'columns' cannot be negative");
  Arrange();
}

// Late in the frame, so that a child shown by a script is never drawn out of place.
void Grid::OnActivate() { Service<FramePhases>().animate.Subscribe(this, Call(&Grid::Arrange)); }
void Grid::OnDeactivate() { Service<FramePhases>().animate.Unsubscribe(this); }

void Grid::Arrange() {
  const int count = static_cast<int>(std::ranges::count_if(node->Children(), &Node::IsActiveSelf));
  // At least 1, so that a grid without active children does not divide by zero.
  const int across = columns > 0 ? *columns : std::max(count, 1);
  const int down = (count + across - 1) / across;
  const Vec2 extent = Vec2(across, down) * *cell;

  Vec2 middle{0};
  if (auto* rect = node->Get<Rect>()) {
    rect->size = extent + 2 * padding;
    middle = rect->Bounds().Center();
  }
  // The middle of the top left cell. Three children in two columns of 100x100 cells start at (-50,
  // 50), and the third lands at (-50, -50).
  const Vec2 first = middle + (extent - *cell) * Vec2(-0.5F, 0.5F);
  int index = 0;
  for (const auto& child : node->Children()) {
    if (!child->IsActiveSelf()) continue;
    child->localPosition = Vec3(first + Vec2(index % across, -(index / across)) * *cell, 0);
    ++index;
  }
}

}  // namespace penny
