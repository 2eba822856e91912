#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>

#include "platform/render/bitmap.h"

namespace penny {

struct Vertex {
  /// In the display's pixels, from the top left.
  Vec2 position;
  /// Premultiplied red, green, blue and alpha; with no alpha the colour is added.
  std::array<uint8_t, 4> color;
  /// From 0 to 1 across the texture.
  Vec2 texturePoint;
};

class Texture {
 public:
  virtual ~Texture() = default;
  virtual void Write(PixelSize corner, const Bitmap& bitmap) = 0;
};

/// All that drawing needs of a back end.
class Display {
 public:
  virtual ~Display() = default;

  /// Of the part that shows the game, in real pixels.
  virtual PixelSize Size() const = 0;
  /// The display must outlive it.
  virtual std::unique_ptr<Texture> CreateTexture(PixelSize size) = 0;
  /// Begins a frame.
  virtual void Clear() = 0;
  virtual void DrawTriangles(const Texture& texture, std::span<const Vertex> vertices,
                             std::span<const int> indices) = 0;
};

}  // namespace penny
