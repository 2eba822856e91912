/*
 * Keeps one number, the offset from the start of the content, and derives the content's position
 * from it. Dragging, rolling, jumping and coasting all change that offset and then go through
 * PlaceContent, which clamps it. Drags gather their movement over a frame, and OnUpdate turns the
 * sum into the speed with which the list coasts after release.
 */
#include "platform/ui/scroll_list.h"

#include <algorithm>
#include <cmath>

#include "platform/render/canvas.h"
#include "platform/scene/registry.h"

namespace penny {
namespace {

/// A fling coasts for its speed divided by this.
constexpr float kFriction = 4;
constexpr float kRestingSpeed = 10;
/// How fast the speed of a drag forgets its past: a finger that rests before it lifts flings nothing.
constexpr float kSpeedTracking = 25;
constexpr float kPixelsPerWheelStep = 140;

class Window final : public ClipArea {
  Box ClipBox() const override { return node->Get<Rect>()->Bounds(); }
};

}  // namespace

REGISTER_COMPONENT(ScrollList);

void ScrollList::OnLoad(const Data& values) {
  // ClipBox uses the Rect without a check, and PlaceContent works in the list's own space, which
  // fits only a direct child.
  if (node->Get<Rect>() == nullptr) values.Fail("a ScrollList needs a Rect");
  if (content->node->Parent() != node) values.Fail("the content of a ScrollList must be its child");
  node->Add<Window>();
}

float ScrollList::MaxOffset() const {
  // Content 2000 tall in a window of 800 scrolls up to 1200; content shorter than the window gives
  // 0 and stays at its start.
  const Vec2 excess = *content->size - Bounds().Size();
  return std::max(0.F, horizontal ? excess.x : excess.y);
}

void ScrollList::ScrollTo(float offset) {
  offset_ = offset;
  velocity_ = 0;
  PlaceContent();
}

void ScrollList::Reveal(const Node& item) {
  // By local positions, which also hold while the list is scaled to nothing.
  Vec2 place{0};
  for (const Node* step = &item; step != nullptr && step != content->node; step = step->Parent()) {
    place += Vec2(step->localPosition);
  }
  const Box whole = content->Bounds();
  const Vec2 half = Bounds().Size() / 2.F;
  ScrollTo(horizontal ? place.x - whole.min.x - half.x : whole.max.y - place.y - half.y);
}

void ScrollList::Grab() {
  held_ = true;
  velocity_ = 0;
}

void ScrollList::Drag(Vec2 movement) {
  const Affine toLocal = node->ToWorld().Inverse();
  // Taking the origin away leaves a pure direction, turned and scaled but not shifted.
  const Vec2 local = toLocal * movement - toLocal.origin;
  const float along = horizontal ? -local.x : local.y;
  offset_ += along;
  draggedThisFrame_ += along;
  PlaceContent();
}

void ScrollList::LetGo() { held_ = false; }

void ScrollList::Roll(float steps) { ScrollTo(offset_ - steps * kPixelsPerWheelStep); }

void ScrollList::OnUpdate() {
  const float seconds = Time::RealDelta();
  const float dragged = std::exchange(draggedThisFrame_, 0);
  // A drag that ends within the frame still counts towards the speed, even though held_ is already
  // false. The test for seconds keeps the division from a zero.
  if (seconds > 0 && (held_ || dragged != 0)) {
    // At 60 frames a second the old speed keeps a weight of about 0.66, and this frame's movement
    // gets the rest.
    velocity_ = Lerp(dragged / seconds, velocity_, std::exp(-kSpeedTracking * seconds));
  } else {
    offset_ += velocity_ * seconds;
    velocity_ *= std::exp(-kFriction * seconds);
    if (std::abs(velocity_) < kRestingSpeed) velocity_ = 0;
  }
  PlaceContent();
}

void ScrollList::OnDeactivate() {
  held_ = false;
  velocity_ = 0;
}

void ScrollList::PlaceContent() {
  // Clamped on every frame too, so the list stays in range when its content shrinks.
  offset_ = std::clamp(offset_, 0.F, MaxOffset());
  const Box window = Bounds();
  const Box whole = content->Bounds();
  if (horizontal) {
    content->node->localPosition.x = window.min.x - whole.min.x - offset_;
  } else {
    content->node->localPosition.y = window.max.y - whole.max.y + offset_;
  }
}

}  // namespace penny
