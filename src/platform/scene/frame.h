#pragma once

#include <glm/mat3x3.hpp>

#include "platform/base/math.h"

namespace penny {

/// A node's axes and origin in the world. Whoever walks the tree from the top gets each from its parent's.
struct Frame {
  glm::mat3 basis{1};
  Vec3 origin{0};

  Frame Child(Vec3 position, Vec3 degrees, Vec3 scale) const;
  /// As it is drawn.
  Affine Flat() const { return {Vec2(basis[0]), Vec2(basis[1]), Vec2(origin)}; }
};

}  // namespace penny
