#pragma once

#include "platform/render/display.h"

namespace penny {

/// Keeps no pixels, and has whatever size a test gives it.
struct FakeDisplay final : Display {
  struct BlankTexture final : Texture {
    void Write(PixelSize /*corner*/, const Bitmap& /*bitmap*/) override {}
  };

  PixelSize Size() const override { return size; }
  std::unique_ptr<Texture> CreateTexture(PixelSize /*size*/) override { return std::make_unique<BlankTexture>(); }
  void Clear() override {}
  void DrawTriangles(const Texture&, std::span<const Vertex>, std::span<const int>) override {}

  PixelSize size{540, 960};
};

}  // namespace penny
