/*
 * Keeps a queue of tiles, back to front, and moves the rearmost to the front as the vehicle leaves
 * it behind. `Drive` calls `Advance` once a frame, and `Advance` ends in `LayAhead`, which
 * compares positions only and so works the same whether the vehicle or the road moves.
 */
#include "core/level/road.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/registry.h"

namespace penny {

REGISTER_COMPONENT(Road);

void Road::OnCreate() {
  for (const auto& child : node->Children()) tiles_.emplace_back(child.get());
}

Sequence Road::Drive() {
  // The road may be destroyed between frames, so the loop goes through a handle and tests it
  // before each use.
  const Handle<Road> self(this);
  // Each call takes a new number, which ends any earlier loop at its next check.
  const int drive = ++drives_;
  while (self && self->drives_ == drive) {
    self->Advance(*self->speed * Time::SmoothDelta());
    co_await NextFrame{};
  }
}

void Road::Advance(float distance) {
  const Vec3 step(distance, 0, 0);
  if (*scrolls) {
    // The tiles are children of this node and move back with it, so the vehicle gains on them just
    // as if it drove.
    node->SetPosition(node->Position() - step);
  } else {
    vehicle_->SetPosition(vehicle_->Position() + step);
  }
  LayAhead();
}

void Road::LayAhead() {
  std::erase_if(tiles_, [](const Handle<Node>& tile) { return !tile; });
  const float length = *tileLength;
  const float vehicle = vehicle_->Position().x;
  // With a length of zero or less, or a vehicle at infinity, the loop below might never end. The
  // negated comparison also catches a NaN length.
  if (tiles_.size() < 2 || !(length > 0) || !std::isfinite(vehicle)) return;
  // A loop, because one long step may pass several tiles. With tiles at 0, 81 and 162 and the
  // vehicle at 81, the first goes to 243 and the next, at a distance of 0, stays.
  while (vehicle - tiles_.front()->Position().x >= length) {
    Node& first = *tiles_.front();
    const Node& last = *tiles_.back();
    first.SetPosition(last.Position() + Vec3(length, 0, 0));
    first.SetSiblingIndex(last.SiblingIndex());
    std::ranges::rotate(tiles_, tiles_.begin() + 1);
  }
}

Road::Snapshot Road::Take() const {
  Snapshot snapshot{.vehicle = vehicle_->Position(), .road = node->Position(), .tiles = tiles_, .tilePositions = {}};
  for (const Handle<Node>& tile : tiles_) snapshot.tilePositions.push_back(tile->Position());
  return snapshot;
}

void Road::Restore(const Snapshot& snapshot) {
  vehicle_->SetPosition(snapshot.vehicle);
  node->SetPosition(snapshot.road);
  tiles_ = snapshot.tiles;
  for (size_t i = 0; i < tiles_.size(); ++i) {
    // A tile destroyed since the snapshot is skipped here and dropped from the list by `LayAhead`.
    if (!tiles_[i]) continue;
    tiles_[i]->SetPosition(snapshot.tilePositions[i]);
    tiles_[i]->SetSiblingIndex(static_cast<int>(node->Children().size()));
  }
  LayAhead();
}

}  // namespace penny
