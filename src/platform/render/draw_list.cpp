/*
 * Walks the scene tree once a build and flattens it into items ordered from back to front. Visit
 * hands the frame and draw state down by value, so what a node changes reaches its descendants but
 * not its siblings. Record sets up a template item and lets the renderer draw, which calls back
 * into Add for each picture. Cull then works out the bounds and drops what cannot be seen, before
 * the sort.
 */
#include "platform/render/draw_list.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>

#include "platform/render/canvas.h"
#include "platform/render/polygon.h"
#include "platform/scene/frame.h"
#include "platform/scene/world.h"

namespace penny {
namespace {

/// `Node::Get` for a final class, at a fraction of the cost.
template <class T>
const T* GetExactly(const Node& node) {
  // Compares the exact type, so an object of a derived class is not found. ClipArea is meant to be
  // derived from, which is why Visit looks it up with `Get`.
  for (const auto& owned : node.Components()) {
    const Component& component = *owned;
    if (typeid(component) == typeid(T)) return static_cast<const T*>(&component);
  }
  return nullptr;
}

bool IsFinite(const Affine& placement) {
  // One infinity or NaN among the six numbers survives the additions, and opposite infinities add
  // up to NaN, so a single test covers them all.
  const Vec2 sum = placement.x + placement.y + placement.origin;
  return std::isfinite(sum.x + sum.y);
}

/// Turns round whichever axis leaves the picture the right way up.
Affine Unmirrored(Affine placement) {
  // A negative determinant means mirrored. With x = (-1, 0) and y = (0, 1), y already points up,
  // so x is negated; with x = (1, 0) and y = (0, -1), y is.
  if (placement.Determinant() < 0) (placement.y.y >= 0 ? placement.x : placement.y) *= -1;
  return placement;
}

/// The longer axis decides, unless the picture is a strip that has merely been stretched.
float MagnificationOf(const Affine& placement) {
  const auto [shorter, longer] = std::minmax({Length(placement.x), Length(placement.y)});
  // Axes of 2 and 3 give 3, but a strip with 0.5 and 3 gives max(1, 1) = 1, so stretching does not
  // ask for detail it cannot show.
  return std::min(longer, std::max(2 * shorter, 1.F));
}

}  // namespace

Affine NodeToScreen(const Frame& frame, bool onCanvas, const Affine& worldToScreen) {
  return onCanvas ? frame.Flat() : worldToScreen * frame.Flat() * Affine::Scaling(Vec2(1 / kPixelsPerUnit));
}

void DrawList::Build() {
  items_.clear();
  points_.clear();
  lost_.clear();
  worldToScreen_ = Camera::Main().WorldToScreen();
  for (const auto& node : Service<World>().Root().Children()) Visit(*node, {}, {});
  Cull();
  // False sorts before true, which puts canvases over the world. The sort must be stable, as items
  // of equal order rely on the tree order they were added in.
  std::ranges::stable_sort(items_, {},
                           [](const DrawItem& item) { return std::pair(item.state.onCanvas, item.state.order); });
}

void DrawList::Visit(const Node& node, const Frame& parent, DrawState state) {
  if (!node.IsActive()) return;
  if (const auto* canvas = GetExactly<Canvas>(node)) {
    if (!canvas->enabled) return;
    state.onCanvas = true;
    state.order = node.SortingOrder();
  } else if (!state.onCanvas) {
    state.order = node.sortingOrder.value_or(state.order);
  }
  if (const auto* group = GetExactly<CanvasGroup>(node)) state.tint.a *= group->alpha;
  // Alpha is multiplied on the way down, so nothing below could become visible again and the whole
  // subtree is skipped.
  if (state.tint.a <= 0) return;

  Vec3 scale = node.localScale;
  if (const auto* emphasis = GetExactly<Emphasis>(node)) {
    scale *= emphasis->scale;
    state.tint = state.tint * emphasis->tint;
  }

  const Frame frame = parent.Child(node.localPosition, node.localRotation, scale);
  const Affine toScreen = NodeToScreen(frame, state.onCanvas, worldToScreen_);
  // The clip can only shrink on the way down. It is set before the node's own renderers are
  // recorded, so it holds for them too.
  if (const auto* area = node.Get<ClipArea>()) state.clip = Intersection(state.clip, toScreen.Bounds(area->ClipBox()));
  for (const auto& component : node.Components()) {
    auto* renderer = dynamic_cast<Renderer*>(component.get());
    if (renderer != nullptr && renderer->enabled) Record(*renderer, toScreen, state);
  }
  for (const auto& child : node.Children()) Visit(*child, frame, state);
}

void DrawList::Record(Renderer& renderer, const Affine& toScreen, const DrawState& state) {
  current_ = {
      .node = renderer.node, .toScreen = renderer.MayBeMirrored() ? toScreen : Unmirrored(toScreen), .state = state};
  if (!renderer.TintsItself()) current_.state.tint = state.tint * renderer.color;
  // Cleared on both sides of the drawing, so that a sorting order set for one renderer never leaks
  // into another's items.
  sortAt_.reset();
  renderer.Draw(*this);
  sortAt_.reset();
}

void DrawList::Add(Art art, std::span<const Vec2> polygon, const Affine& placement, Color tint, Blend blend) {
  DrawItem item = current_;
  item.toScreen = current_.toScreen * placement;
  if (!IsFinite(item.toScreen)) {
    if (lost_.empty() || lost_.back() != item.node) lost_.push_back(item.node);
    return;
  }
  // A flattened picture covers nothing, and its placement has no inverse, which Covers needs.
  if (item.toScreen.Determinant() == 0) return;
  item.art = art;
  item.state.tint = current_.state.tint * tint;
  item.blend = blend;
  if (sortAt_ && !item.state.onCanvas) item.state.order = *sortAt_;
  // The middle of a sliced picture is stretched or squeezed, but needs the same detail as its first corner.
  const bool isFurtherSlice = !polygon.empty() && !items_.empty() && items_.back().node == item.node &&
                              items_.back().art == art && items_.back().pointCount > 0;
  item.magnification = isFurtherSlice ? items_.back().magnification : MagnificationOf(item.toScreen);
  // An index instead of a pointer, since `points_` may reallocate as it grows. Cull leaves the
  // points alone, so the indices of the remaining items stay valid.
  item.firstPoint = points_.size();
  item.pointCount = polygon.size();
  points_.insert(points_.end(), polygon.begin(), polygon.end());
  items_.push_back(item);
}

void DrawList::Cull() {
  for (DrawItem& item : items_) {
    // An item with no area or no alpha keeps its default bounds, by which it is erased below.
    const Box area = item.state.tint.a > 0 ? AreaOf(item) : Box();
    if (!IsEmpty(area)) item.bounds = Intersection(item.toScreen.Bounds(area), item.state.clip);
  }
  std::erase_if(items_, [](const DrawItem& item) { return IsEmpty(item.bounds); });
}

Box DrawList::AreaOf(const DrawItem& item) const {
  return item.pointCount == 0 ? item.art.Bounds() : Intersection(item.art.Bounds(), BoundsOf(PolygonOf(item)));
}

bool DrawList::Covers(const DrawItem& item, Vec2 point) const {
  // The bounds respect the clip but are upright; taking the point back into the picture's space
  // settles turned pictures.
  return item.bounds.Contains(point) && AreaOf(item).Contains(item.toScreen.Inverse() * point);
}

}  // namespace penny
