/*
 * Queues what the player does and plays it back in the input phase as touches, taps, scrolling and
 * typing. `touches_` records the pointers that are down, while `gesture_` follows the one that
 * leads, from `OnPress` through `OnMove` to `OnRelease` or a cancel. The gesture and the focus
 * hold handles, which are checked before use because handlers may destroy what they point to.
 */
#include "platform/ui/input.h"

#include <algorithm>
#include <limits>

#include "platform/engine.h"
#include "platform/ui/hit_test.h"
#include "platform/ui/scroll_list.h"
#include "platform/ui/text_input.h"

namespace penny {
namespace {

/// A pointer that wanders less than this many pixels is still tapping.
constexpr float kDragThreshold = 24;
/// Touches of this pointer belong to no finger, and last one frame.
constexpr int64_t kImitatedFinger = std::numeric_limits<int64_t>::min();

// Calls the handler on all components of the area's node, not just on the area.
void Notify(const TapArea& area, void (Component::*handler)()) {
  // Handles, because a handler may destroy the node or add to its components.
  std::vector<Handle<Component>> components;
  for (const auto& component : area.node->Components()) components.emplace_back(component.get());
  for (const auto& component : components) {
    if (component) (component.Get()->*handler)();
  }
}

ScrollList* ListAround(const TapArea* area) {
  return area != nullptr ? area->node->FindInParents<ScrollList>() : nullptr;
}

}  // namespace

Input::Input() {
  Service<FramePhases>().input.Subscribe(this, [this] { Dispatch(); });
}

void Input::Press(Vec2 point, int64_t pointer) {
  queue_.emplace_back([=, this] { OnPress(point, pointer); });
}

void Input::Move(Vec2 point, int64_t pointer) {
  queue_.emplace_back([=, this] { OnMove(point, pointer); });
}

void Input::Release(Vec2 point, int64_t pointer) {
  queue_.emplace_back([=, this] { OnRelease(point, pointer); });
}

void Input::Tap(Vec2 point) {
  Press(point);
  Release(point);
}

void Input::TwoFingerTap(Vec2 point) {
  queue_.emplace_back([=, this] {
    // Two touches that are already lifted: they show as begun for this frame, and the next
    // `Dispatch` removes them.
    touches_.insert(touches_.end(), 2, {kImitatedFinger, point, TouchPhase::Began, true});
  });
}

void Input::Cancel() {
  queue_.emplace_back([this] {
    touches_.clear();
    EndGesture();
  });
}

void Input::Wheel(Vec2 point, float steps) {
  queue_.emplace_back([=] {
    if (ScrollList* list = ListAround(HitTest(point))) list->Roll(steps);
  });
}

void Input::Type(std::string text) {
  queue_.emplace_back([this, text = std::move(text)] {
    if (TextInput* field = Focused()) field->Type(text);
  });
}

void Input::Backspace() {
  queue_.emplace_back([this] {
    if (TextInput* field = Focused()) field->Backspace();
  });
}

void Input::Focus(TextInput& field) { focus_ = &field; }

// Hiding the field does not clear the focus, so it has the keyboard again once its node is active.
TextInput* Input::Focused() const { return focus_ && focus_->node->IsActive() ? focus_.Get() : nullptr; }

void Input::Dispatch() {
  // Runs before the new events, so a touch lifted by one of them stays visible until the next
  // dispatch.
  std::erase_if(touches_, [](const Touch& touch) { return touch.lifted; });
  for (Touch& touch : touches_) touch.phase = TouchPhase::Held;
  // The queue is emptied first, so whatever a handler queues waits for the next frame and does not
  // disturb this loop.
  for (const Callback& event : std::exchange(queue_, {})) event();
}

Touch* Input::TouchOf(int64_t pointer) {
  const auto touch = std::ranges::find_if(touches_, [&](const Touch& t) { return t.pointer == pointer && !t.lifted; });
  return touch != touches_.end() ? &*touch : nullptr;
}

void Input::OnPress(Vec2 point, int64_t pointer) {
  // A release can get lost, outside the window.
  std::erase_if(touches_, [&](const Touch& touch) { return touch.pointer == pointer; });
  // A second press from the leading pointer means its release never came. The old gesture ends
  // without a tap and a new one starts below.
  if (Leads(pointer)) EndGesture();
  touches_.push_back({pointer, point});
  if (gesture_.pointer) return;

  TapArea* area = HitTest(point);
  gesture_ = {.pointer = pointer, .start = point, .last = point, .list = ListAround(area)};
  // Before the check for a response, so a list can also be dragged by an area that does not
  // respond.
  if (gesture_.list) gesture_.list->Grab();
  if (area == nullptr || !area->Responds()) return;
  gesture_.pressed = area;
  area->SetPressed(true);
  Notify(*area, &Component::OnPointerDown);
}

void Input::OnMove(Vec2 point, int64_t pointer) {
  if (Touch* touch = TouchOf(pointer)) touch->position = point;
  if (!Leads(pointer)) return;

  const bool canScroll = gesture_.list && gesture_.list->MaxOffset() > 0;
  // Once a drag has begun it stays one, even back at the start, and so can no longer end in a tap.
  if (canScroll && (gesture_.dragging || Length(point - gesture_.start) > kDragThreshold)) {
    gesture_.dragging = true;
    // `last` stays at the start until the threshold is passed, so the first drag makes up the
    // whole way. Moves to 20 and then 30 pixels give one drag of 30.
    gesture_.list->Drag(point - std::exchange(gesture_.last, point));
  }
  // Sliding off the area lets it rise, and sliding back presses it again.
  if (gesture_.pressed) gesture_.pressed->SetPressed(WouldTap(point));
}

void Input::OnRelease(Vec2 point, int64_t pointer) {
  // The release point counts as a last move, and may itself turn the gesture into a drag.
  OnMove(point, pointer);
  if (Touch* touch = TouchOf(pointer)) {
    touch->lifted = true;
    // A touch shorter than a frame is still seen to begin.
    if (touch->phase != TouchPhase::Began) touch->phase = TouchPhase::Ended;
  }
  if (!Leads(pointer)) return;

  // Worked out before `EndGesture`, which clears the gesture. Handlers run after it, so they find
  // the area released and the list let go.
  const TapArea* tapped = WouldTap(point) ? gesture_.pressed.Get() : nullptr;
  EndGesture();
  if (tapped != nullptr) Notify(*tapped, &Component::OnTap);
}

bool Input::WouldTap(Vec2 point) const {
  // Asked again at the release, since the area may have been covered or stopped responding since
  // the press.
  return gesture_.pressed && !gesture_.dragging && gesture_.pressed->Responds() &&
         HitTest(point) == gesture_.pressed.Get();
}

void Input::EndGesture() {
  if (gesture_.pressed) gesture_.pressed->SetPressed(false);
  if (gesture_.list) gesture_.list->LetGo();
  gesture_ = {};
}

}  // namespace penny
