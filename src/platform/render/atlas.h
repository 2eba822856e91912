#pragma once

#include <optional>
#include <unordered_map>
#include <unordered_set>

#include "platform/render/display.h"
#include "platform/render/rasterizer.h"
#include "platform/render/skyline.h"

namespace penny {

/// The rasterised pictures. They are kept packed, and copied to a texture when first shown: most of a scene's art is
/// never seen in one visit, and what appears together ends up on one page.
class Atlas {
 public:
  struct Placement {
    const Texture* texture = nullptr;
    /// From the picture's space to the texture's.
    Affine toTexture;
  };

  struct Tile {
    RasterTile pixels;
    std::optional<Placement> placement;
  };

  struct Raster {
    float density = 1;
    std::vector<Tile> tiles;
  };

  explicit Atlas(Display& display);

  void Add(std::span<const RasterRequest> requests);
  /// The picture's raster that is nearest to the one requested, if it has any. Valid until rasters come or go.
  Raster* Nearest(const RasterRequest& request);
  /// Where the tile is on the display's textures, which it is put on if need be.
  const Placement& Place(Tile& tile);

  /// Forgets all other pictures, and starts the textures afresh.
  void KeepOnly(const std::unordered_set<const Picture*>& wanted);

  size_t TextureBytes() const { return textureBytes_; }
  size_t PackedBytes() const { return packedBytes_; }

 private:
  struct Room {
    Texture& texture;
    PixelSize textureSize, corner;
  };

  Room FindRoom(PixelSize size);
  Texture& AddTexture(PixelSize size);

  Display& display_;
  std::unordered_map<const Picture*, std::vector<Raster>> rasters_;
  std::vector<std::unique_ptr<Texture>> textures_;
  /// The shared texture that is being filled, and what is left of it.
  Texture* page_ = nullptr;
  int pageSide_;
  Skyline pageRoom_;
  size_t textureBytes_ = 0;
  size_t packedBytes_ = 0;
};

}  // namespace penny
