#pragma once

#include <span>
#include <vector>

#include "platform/render/packed_bitmap.h"
#include "platform/render/picture.h"
#include "platform/render/renderer.h"

namespace penny {

inline constexpr int kLongestTileSide = 2048;

struct RasterRequest {
  const Picture* picture = nullptr;
  /// Pixels of the raster to a pixel of the picture.
  float density = 1;
};

/// A rectangle of a rasterised picture.
struct RasterTile {
  /// The index of its request.
  size_t request = 0;
  /// What it shows, in the picture's space.
  Box area;
  /// One pixel more on every side, so that filtering finds the neighbouring tile's pixels, or transparency.
  PixelSize size{};
  /// The pixels from the top down, in as many strips as were worth painting side by side.
  std::vector<PackedBitmap> strips;
};

/// Works out the bounds of the pictures on all cores, so that later calls of `Bounds` cost nothing.
void MeasurePictures(std::span<const ArtUse> uses);
/// Rasterises on all cores. The tiles come in the order of the requests.
std::vector<RasterTile> Rasterize(std::span<const RasterRequest> requests);

}  // namespace penny
