/*
 * Finds the box in which an area takes taps, from the first source that applies: its own size, the
 * node's Rect, or a measurement of what is drawn. To measure, it runs the renderers' normal Draw
 * with a painter that paints nothing and only joins the boxes of the pieces it is given.
 */
#include "platform/ui/tap_area.h"

#include <optional>

#include "platform/render/canvas.h"
#include "platform/render/polygon.h"
#include "platform/render/renderer.h"
#include "platform/scene/registry.h"
#include "platform/ui/rect.h"

namespace penny {
namespace {

/// Finds the box around what nodes draw.
class Measure final : public Painter {
 public:
  std::optional<Box> bounds;

  /// What the node draws, or else its children. `placement` is from its pixels to the space of the result.
  void AddNode(const Node& node, const Affine& placement, float pixelsPerUnit) {
    // A renderer ends the descent, so children of a node that draws do not widen its area.
    if (auto* renderer = node.Get<Renderer>()) {
      placement_ = placement;
      renderer->Draw(*this);
      return;
    }
    for (const auto& child : node.Children()) {
      if (!child->IsActiveSelf()) continue;
      Affine inParent = node.ToWorld().Inverse() * child->ToWorld();
      // Node transforms are in the node's units, but the measurement runs in pixels. Only the
      // shift is a length; turn and scale carry no unit.
      inParent.origin *= pixelsPerUnit;
      AddNode(*child, placement * inParent, pixelsPerUnit);
    }
  }

 private:
  void Add(Art art, std::span<const Vec2> polygon, const Affine& placement, Color /*tint*/, Blend /*blend*/) override {
    const Box box = (placement_ * placement).Bounds(polygon.empty() ? art.Bounds() : BoundsOf(polygon));
    bounds = Union(bounds.value_or(box), box);
  }

  Affine placement_;
};

}  // namespace

REGISTER_COMPONENT(TapArea);

Box TapArea::Bounds() const {
  if (*size != Vec2(0)) return {*offset - *size / 2.F, *offset + *size / 2.F};
  if (const Rect* rect = node->Get<Rect>()) return rect->Bounds();
  const float pixelsPerUnit = node->FindInParents<Canvas>() != nullptr ? 1 : kPixelsPerUnit;
  Measure measure;
  measure.AddNode(*node, Affine::Scaling(Vec2(1 / pixelsPerUnit)), pixelsPerUnit);
  return measure.bounds.value_or(Box{});
}

}  // namespace penny
