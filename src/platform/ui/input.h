#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/base/event.h"
#include "platform/base/math.h"

namespace penny {

class ScrollList;
class TapArea;
class TextInput;

enum class TouchPhase { Began, Held, Ended };

struct Touch {
  int64_t pointer = 0;
  Vec2 position{};
  TouchPhase phase = TouchPhase::Began;
  /// It will be gone next frame.
  bool lifted = false;
};

/// What the player does: `Service<Input>()`. Back ends and tests queue it, and it takes effect at the start of the next
/// frame. Points are pixels of the 1080x1920 screen from its middle, y up.
class Input final : public Trackable {
 public:
  /// Fingers have any other number.
  static constexpr int64_t kMouse = -1;

  Input();

  void Press(Vec2 point, int64_t pointer = kMouse);
  void Move(Vec2 point, int64_t pointer = kMouse);
  void Release(Vec2 point, int64_t pointer = kMouse);
  /// A press and its release.
  void Tap(Vec2 point);
  /// What a right click stands for. It shows in `Touches` and presses nothing.
  void TwoFingerTap(Vec2 point);
  /// Lets go of everything without a tap, as when the window loses the focus.
  void Cancel();
  /// Positive steps roll away from the player.
  void Wheel(Vec2 point, float steps);
  /// UTF-8.
  void Type(std::string text);
  void Backspace();

  /// The pointers that are down this frame, oldest first.
  const std::vector<Touch>& Touches() const { return touches_; }
  int TouchCount() const { return static_cast<int>(touches_.size()); }

  void Focus(TextInput& field);
  /// The field that has the keyboard, while it is shown.
  TextInput* Focused() const;

 private:
  /// The one pointer that works the interface; others that come down meanwhile only count as touches.
  struct Gesture {
    std::optional<int64_t> pointer;
    Vec2 start{}, last{};
    Handle<TapArea> pressed;
    Handle<ScrollList> list;
    bool dragging = false;
  };

  void Dispatch();
  void OnPress(Vec2 point, int64_t pointer);
  void OnMove(Vec2 point, int64_t pointer);
  void OnRelease(Vec2 point, int64_t pointer);
  Touch* TouchOf(int64_t pointer);
  bool Leads(int64_t pointer) const { return gesture_.pointer == pointer; }
  bool WouldTap(Vec2 point) const;
  void EndGesture();

  std::vector<Callback> queue_;
  std::vector<Touch> touches_;
  Gesture gesture_;
  Handle<TextInput> focus_;
};

}  // namespace penny
