#pragma once

#include "platform/scene/field.h"

namespace penny {

/// The screen, in the pixels of a canvas: the origin is in its middle and y is up.
inline constexpr Box kScreenBox{{-kScreenSize.x / 2, -kScreenSize.y / 2}, {kScreenSize.x / 2, kScreenSize.y / 2}};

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
