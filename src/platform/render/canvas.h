#pragma once

#include "platform/scene/field.h"

namespace penny {

/// The top of an interface. Below it a unit is a pixel of the screen, whose middle is the origin, and things are drawn
/// in tree order. Canvases cover the world, and one another by their nodes' sorting orders.
class Canvas final : public Component {
 public:
  Field<bool> enabled{this, "enabled", true};
};

/// Fades its node and everything below it.
class CanvasGroup final : public Component {
 public:
  Field<float> alpha{this, "alpha", 1};
  /// False lets taps pass through to whatever is behind.
  Field<bool> blocksTaps{this, "blocksTaps", true};
};

/// Changes how its node and those below it are drawn and nothing else, so it never gets in the way of a tween.
class Emphasis final : public Component {
 public:
  float scale = 1;
  Color tint;
};

/// Hides what its node and those below it draw outside a box, which stays upright on the screen.
class ClipArea : public Component {
 public:
  /// In the node's space, in pixels.
  virtual Box ClipBox() const = 0;
};

}  // namespace penny
