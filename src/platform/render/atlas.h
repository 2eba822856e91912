#pragma once

#include <list>
#include <unordered_map>
#include <unordered_set>

#include "platform/render/display.h"
#include "platform/render/rasterizer.h"
#include "platform/render/skyline.h"

namespace penny {

/// The rasterised pictures, in textures: small ones share a page, and a large one has a page cut to its size.
class Atlas {
 public:
  struct Page;

  struct Tile {
    Page* page = nullptr;
    /// In the picture's space.
    Box area;
    /// From the picture's space to the texture's.
    Affine toTexture;
    int pixels = 0;
  };

  struct Raster {
    float density = 1;
    std::vector<Tile> tiles;
    /// Still good to draw, but about to go.
    bool retired = false;
  };

  struct Page {
    std::unique_ptr<Texture> texture;
    Skyline room;
    bool retired = false;
    int usedPixels = 0;
  };

  explicit Atlas(Display& display);

  void Add(std::span<const RasterRequest> requests);
  /// The picture's raster that is nearest to `density`, if it has any. Valid until the atlas changes.
  const Raster* Nearest(const Picture& picture, float density) const;
  /// Whether a raster that is here to stay would do in place of this one.
  bool Serves(const RasterRequest& request) const;

  /// Retires the pages that mostly hold other pictures than these, with all that is on them.
  void RetireAllBut(const std::unordered_set<const Picture*>& wanted);
  void DropRetired();
  void Clear();

  size_t TextureBytes() const;

 private:
  Tile Place(const RasterTile& tile, float density);
  std::pair<Page*, PixelSize> FindRoom(PixelSize size);
  Page& AddPage(PixelSize size);

  Display& display_;
  std::list<Page> pages_;
  /// The only one being filled: using the gaps of older pages would scatter what is drawn together.
  Page* shared_ = nullptr;
  std::unordered_map<const Picture*, std::vector<Raster>> rasters_;
};

}  // namespace penny
