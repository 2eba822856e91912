#pragma once

#include "platform/scene/field.h"

namespace penny {

/// Takes the taps that land on it, so that nothing behind gets them, and passes them to the `OnPointerDown` and `OnTap`
/// of its node's components. On its own it makes a scene object tappable, or a panel or a cover solid.
class TapArea : public Component {
 public:
  /// In the node's units. Left out, the area is the node's `Rect`, else what it draws, else what its children do.
  Field<Vec2> size{this, "size", {}};
  /// The middle of an area that has a `size`.
  Field<Vec2> offset{this, "offset", {}};
  /// A disabled area lets taps through.
  Field<bool> enabled{this, "enabled", true};

  /// In the node's space.
  Box Bounds() const;
  /// False while it swallows taps without passing them on.
  virtual bool Responds() const { return true; }
  /// A pointer went down on it, or has stopped holding it.
  virtual void SetPressed(bool /*pressed*/) {}
};

}  // namespace penny
