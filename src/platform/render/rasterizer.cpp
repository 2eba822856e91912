#include "platform/render/rasterizer.h"

#include <algorithm>
#include <atomic>
#include <future>
#include <glm/common.hpp>
#include <thread>

#include "platform/render/polygon.h"

namespace penny {
namespace {

/// Passes on an exception from any of the jobs.
void InParallel(size_t count, const auto& job) {
  constexpr size_t kMostThreads = 8;
  std::atomic<size_t> next = 0;
  const auto work = [&] {
    for (size_t index = next++; index < count; index = next++) job(index);
  };
  const size_t threads = std::min({count, kMostThreads, size_t{std::thread::hardware_concurrency()}});
  std::vector<std::future<void>> helpers;
  for (size_t i = 1; i < threads; ++i) helpers.push_back(std::async(std::launch::async, work));
  work();
  for (auto& helper : helpers) helper.get();
}

/// Cuts the picture into tiles of about equal size. Their pixel grid runs through the pivot, so that a backdrop's
/// pixels fall on those of the window.
void CutIntoTiles(const RasterRequest& request, size_t index, std::vector<RasterTile>& tiles) {
  const Box bounds = request.picture->Bounds();
  if (IsEmpty(bounds)) return;
  // The margin lets the edge of a turned picture fade out before its quad ends.
  const PixelSize low = PixelSize(glm::floor(bounds.min * request.density)) - 1;
  const PixelSize size = PixelSize(glm::ceil(bounds.max * request.density)) + 1 - low;
  const PixelSize count = (size - 1) / (kTileSide - 2) + 1;
  for (int row = 0; row < count.y; ++row) {
    for (int column = 0; column < count.x; ++column) {
      const PixelSize from = low + size * PixelSize(column, row) / count;
      const PixelSize to = low + size * PixelSize(column + 1, row + 1) / count;
      tiles.push_back({index, {Vec2(from) / request.density, Vec2(to) / request.density}});
    }
  }
}

void Paint(const RasterRequest& request, RasterTile& tile) {
  tile.bitmap = Bitmap(PixelSize(glm::round(tile.area.Size() * request.density)) + 2);
  const float pixel = 1 / request.density;
  request.picture->Paint({tile.area.min - pixel, tile.area.max + pixel}, tile.bitmap);
  if (std::ranges::all_of(tile.bitmap.pixels, [](uint32_t value) { return value == 0; })) tile.bitmap = {};
}

}  // namespace

void MeasurePictures(std::span<const ArtUse> uses) {
  InParallel(uses.size(), [&](size_t index) { uses[index].art.Bounds(); });
}

std::vector<RasterTile> Rasterize(std::span<const RasterRequest> requests) {
  std::vector<RasterTile> tiles;
  for (size_t index = 0; index < requests.size(); ++index) CutIntoTiles(requests[index], index, tiles);
  InParallel(tiles.size(), [&](size_t index) { Paint(requests[tiles[index].request], tiles[index]); });
  std::erase_if(tiles, [](const RasterTile& tile) { return tile.bitmap.pixels.empty(); });
  return tiles;
}

}  // namespace penny
