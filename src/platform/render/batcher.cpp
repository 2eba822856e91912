#include "platform/render/batcher.h"

#include <algorithm>
#include <glm/common.hpp>

#include "platform/render/polygon.h"

namespace penny {
namespace {

std::array<uint8_t, 4> VertexColor(Color tint, Blend blend) {
  const float alpha = std::clamp(tint.a, 0.F, 1.F);
  const auto byte = [alpha](float channel) {
    return static_cast<uint8_t>(std::clamp(channel, 0.F, 1.F) * alpha * 255.99F);
  };
  return {byte(tint.r), byte(tint.g), byte(tint.b), byte(blend == Blend::Additive ? 0 : 1)};
}

}  // namespace

void Batcher::Begin(PixelSize displaySize) {
  const Vec2 size = displaySize;
  screenToDisplay_ = Affine::Translation(size / 2.F) * Affine::Scaling(size / kScreenSize * Vec2(1, -1));
  batchCount_ = 0;
}

void Batcher::Add(const DrawItem& item, std::span<const Vec2> polygon, Atlas::Raster& raster) {
  for (Atlas::Tile& tile : raster.tiles) AddTile(item, polygon, tile);
}

void Batcher::AddTile(const DrawItem& item, std::span<const Vec2> polygon, Atlas::Tile& tile) {
  if (polygon.empty()) {
    const auto corners = CornersOf(tile.pixels.area);
    outline_.assign(corners.begin(), corners.end());
  } else {
    outline_.assign(polygon.begin(), polygon.end());
    ClipPolygon(outline_, tile.pixels.area);
  }
  for (Vec2& point : outline_) point = item.toScreen * point;
  ClipPolygon(outline_, item.state.clip);
  if (outline_.size() < 3) return;

  const Box bounds = BoundsOf(outline_);
  const Atlas::Placement& placement = atlas_.Place(tile);
  Batch& batch = BatchFor(*placement.texture, bounds);
  batch.covered.push_back(bounds);
  const int first = static_cast<int>(batch.vertices.size());
  for (int corner = 2; corner < std::ssize(outline_); ++corner) {
    batch.indices.insert(batch.indices.end(), {first, first + corner - 1, first + corner});
  }
  const Affine screenToPicture = item.toScreen.Inverse();
  // A picture squeezed nearly flat, as a figure turning round is for a frame, has an inverse too coarse to land back
  // inside its tile; a point outside the texture would cost the whole draw call, so it is held to the tile.
  const Box tileInTexture = placement.toTexture.Bounds(tile.pixels.area);
  const auto color = VertexColor(item.state.tint, item.blend);
  for (const Vec2 point : outline_) {
    const Vec2 texturePoint =
        glm::clamp(placement.toTexture * (screenToPicture * point), tileInTexture.min, tileInTexture.max);
    batch.vertices.push_back({screenToDisplay_ * point, color, texturePoint});
  }
}

Batcher::Batch& Batcher::BatchFor(const Texture& texture, const Box& bounds) {
  // A polygon can join an earlier call as long as it does not touch what is drawn in between.
  for (size_t index = batchCount_; index-- > 0;) {
    Batch& batch = batches_[index];
    if (batch.texture == &texture) return batch;
    if (std::ranges::any_of(batch.covered, [&](const Box& other) { return Overlap(bounds, other); })) break;
  }
  if (batchCount_ == batches_.size()) batches_.emplace_back();
  Batch& batch = batches_[batchCount_++];
  batch.texture = &texture;
  batch.vertices.clear();
  batch.indices.clear();
  batch.covered.clear();
  return batch;
}

int Batcher::Submit(Display& display) const {
  for (const Batch& batch : std::span(batches_).first(batchCount_)) {
    display.DrawTriangles(*batch.texture, batch.vertices, batch.indices);
  }
  return static_cast<int>(batchCount_);
}

}  // namespace penny
