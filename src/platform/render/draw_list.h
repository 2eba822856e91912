#pragma once

#include <span>
#include <vector>

#include "platform/render/camera.h"
#include "platform/render/renderer.h"

namespace penny {

struct Frame;

/// What a node inherits from those above it.
struct DrawState {
  bool onCanvas = false;
  int order = 0;
  Color tint;
  Box clip = kScreenBox;
};

/// One picture, or a polygon cut from one, placed on the screen.
struct DrawItem {
  const Node* node = nullptr;
  Art art;
  /// From the picture's space to the pixels of `kScreenBox`.
  Affine toScreen;
  DrawState state;
  Blend blend = Blend::Normal;
  /// How many pixels of the screen a pixel of the picture should be sharp for.
  float magnification = 1;
  /// Around all that it may touch on the screen.
  Box bounds;
  size_t firstPoint = 0;
  size_t pointCount = 0;
};

/// What a frame shows, from back to front. It needs no window, so tools can inspect it.
class DrawList final : private Painter {
 public:
  /// Lists what is in view now: the world by sorting order and then tree order, and the canvases over it.
  void Build();
  /// Appends what one renderer draws, in view or not. `toScreen` places its node, in pixels.
  void Record(Renderer& renderer, const Affine& toScreen, const DrawState& state);

  const std::vector<DrawItem>& Items() const { return items_; }
  /// The nodes that drew something at infinity or NaN.
  const std::vector<const Node*>& Lost() const { return lost_; }

  /// In the picture's space; empty when the item is the whole picture.
  std::span<const Vec2> PolygonOf(const DrawItem& item) const {
    return {points_.data() + item.firstPoint, item.pointCount};
  }
  /// Around what is drawn of the picture, in its own space.
  Box AreaOf(const DrawItem& item) const;
  /// Whether that area lies over a point of the screen.
  bool Covers(const DrawItem& item, Vec2 point) const;

 private:
  void Visit(const Node& node, const Frame& parent, DrawState state);
  void Cull();
  void Add(Art art, std::span<const Vec2> polygon, const Affine& placement, Color tint, Blend blend) override;

  std::vector<DrawItem> items_;
  std::vector<Vec2> points_;
  std::vector<const Node*> lost_;
  Affine worldToScreen_;
  /// What the items of the renderer being recorded start from.
  DrawItem current_;
};

/// From the pixels of a node to those of the screen.
Affine NodeToScreen(const Frame& frame, bool onCanvas, const Affine& worldToScreen);

}  // namespace penny
