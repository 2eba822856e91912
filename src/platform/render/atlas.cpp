#include "platform/render/atlas.h"

#include <malloc.h>

#include <algorithm>

namespace penny {
namespace {

/// On the 1080x1920 screen. A smaller window has smaller pages for its smaller pictures, but not so small that a scene
/// spreads over many pages and takes many draw calls.
constexpr int kFullPageSide = kLongestTileSide;
constexpr int kSmallestPageSide = 1536;
constexpr int kPageSideStep = 256;
/// Backdrops would crowd an actor's parts and the lettering out of the page that draws them in one call.
constexpr float kShareOfPageToShare = 0.06F;

size_t BytesOf(const std::vector<Atlas::Tile>& tiles) {
  size_t bytes = 0;
  for (const Atlas::Tile& tile : tiles) {
    for (const PackedBitmap& strip : tile.pixels.strips) bytes += strip.Bytes();
  }
  return bytes;
}

int PageSideFor(PixelSize display) {
  const int side = kFullPageSide * std::max(display.y, 1) / kScreenSize.y;
  return std::clamp((side + kPageSideStep - 1) / kPageSideStep * kPageSideStep, kSmallestPageSide, kFullPageSide);
}

}  // namespace

Atlas::Atlas(Display& display) : display_(display), pageSide_(PageSideFor(display.Size())), pageRoom_(pageSide_) {
#ifdef M_MMAP_THRESHOLD
  // Once it has freed a texture, glibc would hoard blocks up to that size in every thread, and grow with each load.
  constexpr int kReturnedBlockBytes = 2 << 20;
  mallopt(M_MMAP_THRESHOLD, kReturnedBlockBytes);
  mallopt(M_TRIM_THRESHOLD, kReturnedBlockBytes);
#endif
}

void Atlas::Add(std::span<const RasterRequest> requests) {
  std::vector<RasterTile> tiles = Rasterize(requests);
  auto tile = tiles.begin();
  for (size_t index = 0; index < requests.size(); ++index) {
    Raster raster{requests[index].density};
    for (; tile != tiles.end() && tile->request == index; ++tile) raster.tiles.push_back({std::move(*tile)});
    packedBytes_ += BytesOf(raster.tiles);
    rasters_[requests[index].picture].push_back(std::move(raster));
  }
}

Atlas::Raster* Atlas::Nearest(const RasterRequest& request) {
  const auto entry = rasters_.find(request.picture);
  if (entry == rasters_.end()) return nullptr;
  return &*std::ranges::min_element(entry->second, {}, [&](const Raster& raster) {
    return std::max(raster.density / request.density, request.density / raster.density);
  });
}

const Atlas::Placement& Atlas::Place(Tile& tile) {
  if (tile.placement) return *tile.placement;
  const RasterTile& pixels = tile.pixels;
  const Room room = FindRoom(pixels.size);
  PixelSize pen = room.corner;
  for (const PackedBitmap& packed : pixels.strips) {
    const Bitmap strip = packed.Unpack();
    room.texture.Write(pen, strip);
    pen.y += strip.size.y;
  }
  const Vec2 density = Vec2(pixels.size - 2) / pixels.area.Size();
  const Affine toTexture = Affine::Scaling(1.F / Vec2(room.textureSize)) * Affine::Translation(room.corner + 1) *
                           Affine::Scaling({density.x, -density.y}) *
                           Affine::Translation({-pixels.area.min.x, -pixels.area.max.y});
  return tile.placement.emplace(&room.texture, toTexture);
}

Atlas::Room Atlas::FindRoom(PixelSize size) {
  const auto mostToShare = static_cast<float>(pageSide_ * pageSide_) * kShareOfPageToShare;
  if (static_cast<float>(size.x * size.y) > mostToShare || size.x > pageSide_ || size.y > pageSide_) {
    return {AddTexture(size), size, {0, 0}};
  }
  if (const auto corner = page_ != nullptr ? pageRoom_.Place(size) : std::nullopt) {
    return {*page_, PixelSize(pageSide_), *corner};
  }
  page_ = &AddTexture(PixelSize(pageSide_));
  pageRoom_ = Skyline(pageSide_);
  return FindRoom(size);
}

Texture& Atlas::AddTexture(PixelSize size) {
  textureBytes_ += sizeof(uint32_t) * size.x * size.y;
  return *textures_.emplace_back(display_.CreateTexture(size));
}

void Atlas::KeepOnly(const std::unordered_set<const Picture*>& wanted) {
  std::erase_if(rasters_, [&](const auto& entry) { return !wanted.contains(entry.first); });
  packedBytes_ = 0;
  for (auto& [picture, rasters] : rasters_) {
    for (Raster& raster : rasters) {
      packedBytes_ += BytesOf(raster.tiles);
      for (Tile& tile : raster.tiles) tile.placement.reset();
    }
  }
  // Every scene needs a page, and a new one is slow to come by, unless the window has changed its size.
  const int side = PageSideFor(display_.Size());
  if (side != pageSide_) page_ = nullptr;
  pageSide_ = side;
  std::erase_if(textures_, [this](const auto& texture) { return texture.get() != page_; });
  textureBytes_ = textures_.size() * sizeof(uint32_t) * pageSide_ * pageSide_;
  pageRoom_ = Skyline(pageSide_);
}

}  // namespace penny
