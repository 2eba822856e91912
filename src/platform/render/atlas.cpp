#include "platform/render/atlas.h"

#include <malloc.h>

#include <algorithm>

#include "platform/render/density.h"

namespace penny {
namespace {

constexpr int kPageSide = 2 * kTileSide;
/// Backdrops get pages of their own, so that an actor's parts and the lettering stay together in one draw call.
constexpr int kLargeTilePixels = 500 * 500;

}  // namespace

Atlas::Atlas(Display& display) : display_(display) {
#ifdef M_MMAP_THRESHOLD
  // Once it has freed a texture, glibc would hoard blocks up to that size in every thread, and grow with each load.
  constexpr int kReturnedBlockBytes = 256 * 1024;
  mallopt(M_MMAP_THRESHOLD, kReturnedBlockBytes);
#endif
}

void Atlas::Add(std::span<const RasterRequest> requests) {
  const std::vector<RasterTile> tiles = Rasterize(requests);
  auto tile = tiles.begin();
  for (size_t index = 0; index < requests.size(); ++index) {
    Raster raster{requests[index].density};
    for (; tile != tiles.end() && tile->request == index; ++tile) raster.tiles.push_back(Place(*tile, raster.density));
    rasters_[requests[index].picture].push_back(std::move(raster));
  }
}

Atlas::Tile Atlas::Place(const RasterTile& tile, float density) {
  const auto [page, corner] = FindRoom(tile.bitmap.size);
  page->texture->Write(corner, tile.bitmap);
  const int pixels = tile.bitmap.size.x * tile.bitmap.size.y;
  page->usedPixels += pixels;
  const Affine toTexture = Affine::Scaling(Vec2(1.F / kPageSide)) * Affine::Translation(corner + 1) *
                           Affine::Scaling({density, -density}) *
                           Affine::Translation({-tile.area.min.x, -tile.area.max.y});
  return {page, tile.area, toTexture, pixels};
}

std::pair<Atlas::Page*, PixelSize> Atlas::FindRoom(PixelSize size) {
  const bool large = size.x * size.y > kLargeTilePixels;
  for (Page& page : pages_) {
    if (page.retired || page.forLargeTiles != large) continue;
    if (const auto corner = page.room.Place(size)) return {&page, *corner};
    // Filling the gaps of older pages would scatter what is drawn together.
    if (!large) break;
  }
  pages_.push_front({display_.CreateTexture(PixelSize(kPageSide)), Skyline(kPageSide), large});
  return FindRoom(size);
}

const Atlas::Raster* Atlas::Nearest(const Picture& picture, float density) const {
  const auto entry = rasters_.find(&picture);
  if (entry == rasters_.end()) return nullptr;
  return &*std::ranges::min_element(entry->second, {}, [density](const Raster& raster) {
    return std::max(raster.density / density, density / raster.density);
  });
}

bool Atlas::Serves(const RasterRequest& request) const {
  const auto entry = rasters_.find(request.picture);
  return entry != rasters_.end() && std::ranges::any_of(entry->second, [&](const Raster& raster) {
           return !raster.retired && IsSharp(raster.density, request.density);
         });
}

void Atlas::RetireAllBut(const std::unordered_set<const Picture*>& wanted) {
  std::unordered_map<const Page*, int> wantedPixels;
  for (const auto& [picture, rasters] : rasters_) {
    if (!wanted.contains(picture)) continue;
    for (const Raster& raster : rasters) {
      for (const Tile& tile : raster.tiles) wantedPixels[tile.page] += tile.pixels;
    }
  }
  for (Page& page : pages_) page.retired = page.retired || wantedPixels[&page] * 2 < page.usedPixels;
  for (auto& [picture, rasters] : rasters_) {
    for (Raster& raster : rasters) {
      raster.retired = std::ranges::any_of(raster.tiles, [](const Tile& tile) { return tile.page->retired; });
    }
  }
}

void Atlas::DropRetired() {
  for (auto& [picture, rasters] : rasters_) std::erase_if(rasters, [](const Raster& raster) { return raster.retired; });
  std::erase_if(rasters_, [](const auto& entry) { return entry.second.empty(); });
  pages_.remove_if([](const Page& page) { return page.retired; });
}

void Atlas::Clear() {
  rasters_.clear();
  pages_.clear();
}

size_t Atlas::TextureBytes() const { return pages_.size() * kPageSide * kPageSide * sizeof(uint32_t); }

}  // namespace penny
