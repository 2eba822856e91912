#pragma once

#include <vector>

#include "platform/render/atlas.h"
#include "platform/render/draw_list.h"

namespace penny {

/// Turns the items of a draw list into triangles, in as few draw calls as keep the picture the same. Clipping is done
/// here and adding is a matter of vertex colour, so only a change of texture ever needs another call.
class Batcher {
 public:
  explicit Batcher(Atlas& atlas) : atlas_(atlas) {}

  void Begin(PixelSize displaySize);
  void Add(const DrawItem& item, std::span<const Vec2> polygon, Atlas::Raster& raster);
  /// Returns the number of draw calls.
  int Submit(Display& display) const;

 private:
  struct Batch {
    const Texture* texture = nullptr;
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    /// On the screen, one for each polygon.
    std::vector<Box> covered;
  };

  void AddTile(const DrawItem& item, std::span<const Vec2> polygon, Atlas::Tile& tile);
  Batch& BatchFor(const Texture& texture, const Box& bounds);

  Atlas& atlas_;
  Affine screenToDisplay_;
  /// Those beyond `batchCount_` are kept for their memory.
  std::vector<Batch> batches_;
  size_t batchCount_ = 0;
  std::vector<Vec2> outline_;
};

}  // namespace penny
