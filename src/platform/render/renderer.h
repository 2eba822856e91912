#pragma once

#include <vector>

#include "platform/render/art.h"
#include "platform/scene/field.h"

namespace penny {

/// What a renderer draws on. Placements are in its node's space, in pixels: a hundred to a unit in the world, and one
/// to a unit under a canvas. The node's transform, the camera, its own colour and canvas groups are applied for it.
class Painter {
 public:
  virtual void Draw(Art art, const Affine& placement, Color tint) = 0;

 protected:
  ~Painter() = default;
};

/// A picture that a renderer may come to show, and how much it magnifies it.
struct ArtUse {
  Art art;
  float scale = 1;
};

/// A component that draws, in the world or under a canvas alike.
class Renderer : public Component {
 public:
  Field<Color> color{this, "color", {}};
  Field<bool> enabled{this, "enabled", true};

  virtual void Draw(Painter& painter) = 0;
  /// The pictures to rasterise while the scene loads, beyond those in `Field<Art>`s.
  virtual std::vector<ArtUse> ArtToPrepare() const { return {}; }
};

}  // namespace penny
