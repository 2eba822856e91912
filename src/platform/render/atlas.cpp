#include "platform/render/atlas.h"

#include <malloc.h>

#include <algorithm>

#include "platform/render/density.h"

namespace penny {
namespace {

constexpr int kSharedPageSide = 2048;
/// Backdrops would crowd an actor's parts and the lettering out of the page that draws them in one call.
constexpr int kMostPixelsToShare = 500 * 500;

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
  const auto [page, corner] = FindRoom(tile.size);
  PixelSize pen = corner;
  for (const Bitmap& strip : tile.strips) {
    page->texture->Write(pen, strip);
    pen.y += strip.size.y;
  }
  const int pixels = tile.size.x * tile.size.y;
  page->usedPixels += pixels;
  const Affine toTexture = Affine::Scaling(1.F / Vec2(page->room.Size())) * Affine::Translation(corner + 1) *
                           Affine::Scaling({density, -density}) *
                           Affine::Translation({-tile.area.min.x, -tile.area.max.y});
  return {page, tile.area, toTexture, pixels};
}

std::pair<Atlas::Page*, PixelSize> Atlas::FindRoom(PixelSize size) {
  if (size.x * size.y > kMostPixelsToShare || std::max(size.x, size.y) > kSharedPageSide)
    return {&AddPage(size), {0, 0}};
  if (const auto corner = shared_ != nullptr ? shared_->room.Place(size) : std::nullopt) return {shared_, *corner};
  shared_ = &AddPage(PixelSize(kSharedPageSide));
  return FindRoom(size);
}

Atlas::Page& Atlas::AddPage(PixelSize size) { return pages_.emplace_back(display_.CreateTexture(size), Skyline(size)); }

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
  if (shared_ != nullptr && shared_->retired) shared_ = nullptr;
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
  shared_ = nullptr;
}

size_t Atlas::TextureBytes() const {
  size_t bytes = 0;
  for (const Page& page : pages_) bytes += sizeof(uint32_t) * page.room.Size().x * page.room.Size().y;
  return bytes;
}

}  // namespace penny
