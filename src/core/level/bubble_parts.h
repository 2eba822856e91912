#pragma once

#include "platform/render/renderer.h"

namespace penny {

/// The tail of a speech bubble, from its node on the balloon's edge to a tip anywhere beyond that edge. Its picture
/// points straight down from its pivot; it is leant and stretched so that its root stays along the edge.
class BubbleTail final : public Renderer {
 public:
  BubbleTail() { SetMainField(sprite); }

  Field<Art> sprite{this, "sprite", {}};

  /// In the node's pixels: the tip, from the root, and the outward normal of the edge that the tail leaves.
  void Aim(Vec2 tip, Vec2 normal);
  /// Where the picture's tip is drawn, in the node's pixels.
  Vec2 DrawnTip() const;

  void Draw(Painter& painter) override { painter.Draw(sprite, placement_, colors::kWhite); }

 private:
  Affine placement_;
};

/// Dashes along the outline of a balloon that fills its node's `Rect`: the look of a voice from out of sight.
class DashedEdge final : public Renderer {
 public:
  DashedEdge() { SetMainField(dash); }

  Field<Art> dash{this, "dash", {}};
  /// The middle of the outline: how far inside the rectangle it runs, and how round its corners are.
  Field<float> inset{this, "inset", 3.5F};
  Field<float> radius{this, "radius", 46};
  /// From one dash to the next, about: they are spread evenly all the way round.
  Field<float> spacing{this, "spacing", 38};

  void Draw(Painter& painter) override;
};

}  // namespace penny
