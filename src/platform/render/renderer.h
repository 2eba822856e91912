#pragma once

#include <optional>
#include <span>
#include <vector>

#include "platform/render/art.h"
#include "platform/scene/field.h"

namespace penny {

enum class Blend { Normal, Additive };

/// What a renderer draws on. Placements are in its node's space, in pixels: a hundred to a unit in the world, and one
/// to a unit under a canvas. The node's transform, the camera, its own colour and canvas groups are applied for it.
class Painter {
 public:
  void Draw(Art art, const Affine& placement, Color tint, Blend blend = Blend::Normal);
  /// What lies within `part`, a box in the picture's own space.
  void DrawPart(Art art, const Box& part, const Affine& placement, Color tint);
  /// What lies within a convex polygon in the picture's own space. It may reach beyond the picture.
  void DrawPolygon(Art art, std::span<const Vec2> polygon, const Affine& placement, Color tint,
                   Blend blend = Blend::Normal);
  /// A box of one colour.
  void Fill(const Box& box, Color color, const Affine& placement = {});
  /// What is drawn next sorts in the world at this order rather than at its node's; empty goes back to the node's.
  /// Under a canvas it changes nothing.
  void SortAt(std::optional<int> order) { sortAt_ = order; }

 protected:
  ~Painter() = default;
  std::optional<int> sortAt_;
  /// An empty `polygon` is the whole picture.
  virtual void Add(Art art, std::span<const Vec2> polygon, const Affine& placement, Color tint, Blend blend) = 0;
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

  /// Also called while the scene loads, after `OnLoad` and on inactive nodes too, to learn what to rasterise.
  virtual void Draw(Painter& painter) = 0;
  /// The pictures to rasterise while the scene loads, beyond those that `Draw` shows then and those in `Field<Art>`s.
  virtual std::vector<ArtUse> ArtToPrepare() const { return {}; }

  /// True when `Draw` applies `color` itself, to some of what it draws.
  virtual bool TintsItself() const { return false; }
  virtual bool MayBeMirrored() const { return true; }
};

}  // namespace penny
