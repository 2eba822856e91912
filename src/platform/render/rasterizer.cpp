/*
 * Turns requests into tiles of packed pixels, using several threads. Rasterize cuts each picture
 * into tiles and each tile into strips, then paints the strips in parallel. The cutting is done
 * first, on the calling thread, so that the vectors no longer change size while the jobs write to
 * them.
 */
#include "platform/render/rasterizer.h"

#include <algorithm>
#include <atomic>
#include <future>
#include <glm/common.hpp>
#include <thread>

#include "platform/render/polygon.h"

namespace penny {
namespace {

constexpr int kPixelsPerStrip = 200'000;

/// Passes on an exception from any of the jobs.
void InParallel(size_t count, const auto& job) {
  constexpr size_t kMostThreads = 8;
  std::atomic<size_t> next = 0;
  const auto work = [&] {
    // The atomic counter hands each index to one thread, so a slow job holds up only the thread
    // that runs it.
    for (size_t index = next++; index < count; index = next++) job(index);
  };
  // hardware_concurrency may return 0; then no helper starts and the caller does every job.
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
  // Two pixels of each side are left for the border: a length of 2046 gives one tile, 2047 gives
  // two.
  const PixelSize count = (size - 1) / (kLongestTileSide - 2) + 1;
  for (int row = 0; row < count.y; ++row) {
    for (int column = 0; column < count.x; ++column) {
      const PixelSize from = low + size * PixelSize(column, row) / count;
      const PixelSize to = low + size * PixelSize(column + 1, row + 1) / count;
      tiles.push_back({index, {Vec2(from) / request.density, Vec2(to) / request.density}, to - from + 2});
    }
  }
}

/// Some rows of a tile.
struct Strip {
  size_t tile = 0, index = 0;
  int top = 0, bottom = 0;
};

void CutIntoStrips(RasterTile& tile, size_t index, std::vector<Strip>& strips) {
  // A tile of 2048 by 2048 pixels gets 4194304 / 200000 + 1 = 21 strips.
  const int count = tile.size.x * tile.size.y / kPixelsPerStrip + 1;
  tile.strips.resize(count);
  for (int i = 0; i < count; ++i) {
    strips.push_back({index, static_cast<size_t>(i), tile.size.y * i / count, tile.size.y * (i + 1) / count});
  }
}

Bitmap Paint(const RasterRequest& request, const RasterTile& tile, const Strip& strip) {
  const float pixel = 1 / request.density;
  // Rows count downwards while y grows upwards; row 0 is the border, whose top lies one pixel
  // above the area.
  const auto heightOf = [&](int row) { return tile.area.max.y + static_cast<float>(1 - row) * pixel; };
  Bitmap bitmap({tile.size.x, strip.bottom - strip.top});
  request.picture->Paint(
      {{tile.area.min.x - pixel, heightOf(strip.bottom)}, {tile.area.max.x + pixel, heightOf(strip.top)}}, bitmap);
  return bitmap;
}

}  // namespace

void MeasurePictures(std::span<const ArtUse> uses) {
  // The result is dropped; the call is there to have the bounds worked out.
  InParallel(uses.size(), [&](size_t index) { uses[index].art.Bounds(); });
}

std::vector<RasterTile> Rasterize(std::span<const RasterRequest> requests) {
  std::vector<RasterTile> tiles;
  for (size_t index = 0; index < requests.size(); ++index) CutIntoTiles(requests[index], index, tiles);
  std::vector<Strip> strips;
  for (size_t index = 0; index < tiles.size(); ++index) CutIntoStrips(tiles[index], index, strips);
  InParallel(strips.size(), [&](size_t index) {
    RasterTile& tile = tiles[strips[index].tile];
    // Each job writes a slot of its own, so no lock is needed.
    tile.strips[strips[index].index] = PackedBitmap(Paint(requests[tile.request], tile, strips[index]));
  });
  return tiles;
}

}  // namespace penny
