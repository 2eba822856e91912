#pragma once

#include "platform/scene/field.h"

namespace penny {

/// The screen, in the pixels of a canvas: the origin is in its middle and y is up.
inline constexpr Box kScreenBox{{-kScreenSize.x / 2, -kScreenSize.y / 2}, {kScreenSize.x / 2, kScreenSize.y / 2}};

/// How much of each side of the screen a phone may hide under its rounded corners, a notch or a home bar, in the
/// pixels of `kScreenBox`. A back end that knows its device's insets provides its own.
struct ScreenInsets {
  float left = 20, top = 40, right = 20, bottom = 40;
};
/// What the insets leave of the screen: where whatever must be read is sure to be seen.
Box SafeArea();

/// Looks at its node's position. The node's rotation and scale, and those of its parents, never reach the view.
class Camera final : public Component {
 public:
  static constexpr float kDefaultSize = kScreenSize.y / 2 / kPixelsPerUnit;

  Camera();

  /// Half the height of the view, in world units.
  Field<float> orthographicSize{this, "orthographicSize", kDefaultSize};

  /// The camera that the world is seen through: of the active ones, the last in the scene file. A scene without a
  /// camera is given one at the origin.
  static Camera& Main();

  /// From world units to the pixels of `kScreenBox`.
  Affine WorldToScreen() const;
  /// What is in view, in world units.
  Box View() const;
};

}  // namespace penny
