#pragma once

#include "platform/ui/image.h"
#include "platform/ui/rect.h"

namespace penny {

/// An on/off switch: a knob that lies at the right end of a green track, or at the left end of a red one.
class CustomToggle final : public Component {
 public:
  CustomToggle() { Expose("Toggle", &CustomToggle::Toggle); }

  Ref<Rect> handle{this, "handle"};
  Ref<Image> bg{this, "bg"};

  /// Whenever the value is set, also to what it was.
  Event<bool> toggled;

  bool Value() const { return value_; }
  void SetValue(bool value);
  void Toggle() { SetValue(!value_); }

 private:
  bool value_ = true;
};

}  // namespace penny
