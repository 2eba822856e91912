#pragma once

#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/field.h"

namespace penny {

/// A road that never ends: tiles laid end to end along x, under a vehicle that drives along them. Each frame of a drive
/// the vehicle goes on by `speed`, and a tile that has fallen a whole tile length behind it is laid again after the
/// last one, so it is where the vehicle is that recycles the road, however often a drive is stopped and started again.
///
/// The tiles are the children that the node has when it is created, each standing on its middle. Whatever a script
/// hangs under the node later (a dropped item, a pursuer) rides along with the road and is never laid ahead.
class Road final : public Component {
 public:
  /// Units a second. Scripts tween it.
  Field<float> speed{this, "speed", 25};
  Field<float> tileLength{this, "tileLength", 81};
  /// The road slides back under a vehicle that keeps its place, instead of the vehicle driving on.
  Field<bool> scrolls{this, "scrolls", false};

  /// Where the road and the vehicle stand, to be put back.
  struct Snapshot {
    Vec3 vehicle;
    Vec3 road;
    std::vector<Handle<Node>> tiles;
    std::vector<Vec3> tilePositions;
  };

  /// The drive, for the component that starts and stops it by its own name: `Sequence CarLoop() { return
  /// road->Drive(); }`. Only the drive begun last moves anything.
  Sequence Drive();
  /// Goes on by `distance` and lays ahead what has fallen behind.
  void Advance(float distance);

  Snapshot Take() const;
  void Restore(const Snapshot& snapshot);

  /// From the back to the front.
  const std::vector<Handle<Node>>& Tiles() const { return tiles_; }

 protected:
  void OnCreate() override;

 private:
  void LayAhead();

  Ref<Node> vehicle_{this, "vehicle"};
  std::vector<Handle<Node>> tiles_;
  int drives_ = 0;
};

}  // namespace penny
