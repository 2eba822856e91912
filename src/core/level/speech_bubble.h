#pragma once

#include <optional>
#include <string>

#include "platform/render/text.h"
#include "platform/ui/rect.h"

namespace penny {

/// A line of dialogue that pops up and hides itself. Its node, a child of the speaker, marks the tip of the tail; the
/// balloon above it stays upright, the same size on screen and inside the view, whatever the speaker does.
class SpeechBubble final : public Component {
 public:
  static inline Event<SpeechBubble*, std::string> lineSaid;

  Ref<Text> txt{this, "txt"};

  /// Each line starts a timer, and the first to run out hides the bubble. Hiding it ends them all.
  void Talk(const std::string& text, Seconds duration);
  void StopTalking();

  /// What the balloon covers, in screen pixels.
  Box ScreenBounds() const { return screenBounds_; }

 private:
  void OnCreate() override;
  void OnActivate() override;
  Sequence ShowCor(Seconds duration);
  void StartTimer();
  void LayOut();

  Ref<Node> upright_{this, "upright"};
  Ref<Rect> balloon_{this, "balloon"};
  Ref<Node> tail_{this, "tail"};

  Seconds duration_{};
  /// Unset until the line has been on screen.
  std::optional<double> hideTime_;
  Vec3 restScale_{1};
  bool isPopping_ = false;
  Box screenBounds_;
};

}  // namespace penny
