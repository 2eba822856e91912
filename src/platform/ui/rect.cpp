/*
 * Sizes a rectangle from its parent and converts between the node's local position and its
 * distance from the anchor point. Only the local position is stored; the anchored one is computed
 * from it on each call. The tweens at the end read and write through the same pair of accessors,
 * so they move the node relative to its anchor.
 */
#include "platform/ui/rect.h"

#include "platform/render/camera.h"
#include "platform/scene/registry.h"
#include "platform/tween/tween.h"

namespace penny {

REGISTER_COMPONENT(Rect);

void Rect::OnLoad(const Data& values) {
  if (values.Find("size") == nullptr) {
    size = ParentBounds().Size();
    if (!margin->empty()) {
      if (margin->size() != 4) values["margin"].Fail("expected [left, top, right, bottom]");
      // A 1000 by 800 parent with margin [10, 20, 30, 40] leaves 960 by 740, and the next line
      // shifts the node by (-10, 10), towards the thinner margins.
      size = *size - Vec2(margin[0] + margin[2], margin[1] + margin[3]);
      node->localPosition += Vec3(margin[0] - margin[2], margin[3] - margin[1], 0) / 2.F;
    }
  }
  if (size->x < 0 || size->y < 0) values.Fail("a size cannot be negative");
  // The loaded position is read as a distance from the anchor and becomes a local position here.
  // The parent's size enters into it, so the parent must have its size first.
  SetAnchoredPosition(Vec2(node->localPosition));
}

Box Rect::ParentBounds() const {
  const Rect* parent = node->Parent() != nullptr ? node->Parent()->Get<Rect>() : nullptr;
  return parent != nullptr ? parent->Bounds() : kScreenBox;
}

Vec2 Rect::AnchorPoint() const {
  const Box parent = ParentBounds();
  return parent.min + parent.Size() * *anchor;
}

Vec2 Rect::AnchoredPosition() const { return Vec2(node->localPosition) - AnchorPoint(); }

void Rect::SetAnchoredPosition(Vec2 position) { node->localPosition = Vec3(position + AnchorPoint(), 0); }

namespace tween {
namespace {

Rect& RectOf(NodeArg target) { return *Handle<Rect>(target->Get<Rect>()); }

Tween& AnchorAxis(NodeArg target, int axis, float to, Seconds duration) {
  Rect& rect = RectOf(target);
  // Reads the position afresh at each step and replaces one axis, so that tweens of x and of y can
  // run together.
  const auto set = [&rect, axis](float value) {
    Vec2 position = rect.AnchoredPosition();
    position[axis] = value;
    rect.SetAnchoredPosition(position);
  };
  return Value(
      target, [&rect, axis] { return rect.AnchoredPosition()[axis]; }, set, to, duration);
}

}  // namespace

Tween& Anchor(NodeArg target, Vec2 to, Seconds duration) {
  Rect& rect = RectOf(target);
  const auto set = [&rect](Vec2 position) { rect.SetAnchoredPosition(position); };
  return Value(
      target, [&rect] { return rect.AnchoredPosition(); }, set, to, duration);
}

Tween& AnchorX(NodeArg target, float x, Seconds duration) { return AnchorAxis(target, 0, x, duration); }
Tween& AnchorY(NodeArg target, float y, Seconds duration) { return AnchorAxis(target, 1, y, duration); }

}  // namespace tween
}  // namespace penny
