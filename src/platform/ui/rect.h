#pragma once

#include "platform/scene/field.h"
#include "platform/scene/node_arg.h"

namespace penny {

class Tween;

/// The rectangle of an interface element, in pixels. Anchor and pivot run from [0, 0], bottom left, to [1, 1].
class Rect final : public Component {
 public:
  /// Left out, it is the parent's, or the screen's when the parent has no rectangle.
  Field<Vec2> size{this, "size", {}};
  /// Without a size: how far it stays inside its parent, as [left, top, right, bottom].
  Field<std::vector<float>> margin{this, "margin", {}};
  /// The point of the parent's rectangle from which the node's `at` is measured.
  Field<Vec2> anchor{this, "anchor", {0.5F, 0.5F}};
  /// The point of this rectangle that lies on the node.
  Field<Vec2> pivot{this, "pivot", {0.5F, 0.5F}};

  /// In the node's space.
  Box Bounds() const { return {-*pivot * *size, (1.F - *pivot) * *size}; }

  Vec2 AnchoredPosition() const;
  void SetAnchoredPosition(Vec2 position);

 private:
  void OnLoad(const Data& values) override;
  Box ParentBounds() const;
  Vec2 AnchorPoint() const;
};

namespace tween {
// The anchored position of a node that has a `Rect`.
Tween& Anchor(NodeArg target, Vec2 to, Seconds duration);
Tween& AnchorX(NodeArg target, float x, Seconds duration);
Tween& AnchorY(NodeArg target, float y, Seconds duration);
}  // namespace tween

}  // namespace penny
