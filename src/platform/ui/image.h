#pragma once

#include "platform/render/renderer.h"

namespace penny {

/// The part of an image that its fill amount keeps: a bar from one side, or a ring clockwise from the top.
enum class ImageFill { Left, Right, Bottom, Top, Ring };
void Decode(const Data& data, ImageFill& fill, Node& scope);

/// A picture in its node's `Rect`, as large as fits without distortion. Without a `Rect` it is as drawn, on its pivot.
class Image final : public Renderer {
 public:
  Image() { SetMainField(sprite); }

  Field<Art> sprite{this, "sprite", {}};
  /// Fills the rectangle with the plain colour while there is no sprite.
  Field<bool> solid{this, "solid", false};
  /// Fills the rectangle by stretching the picture's middle; this many pixels at each side keep their shape.
  Field<float> slice{this, "slice", 0};
  Field<ImageFill> fill{this, "fill", ImageFill::Left};
  Field<float> fillAmount{this, "fillAmount", 1};

  /// Gives the `Rect` the size at which the sprite was drawn.
  void SetNativeSize();

  void Draw(Painter& painter) override;

 private:
  /// From the sprite's space to the node's, for an image that is not sliced.
  Affine Placement() const;
  Box FilledPart(const Box& whole) const;
  void DrawSliced(Painter& painter) const;
  void DrawRing(Painter& painter) const;
};

}  // namespace penny
