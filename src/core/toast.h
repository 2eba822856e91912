#pragma once

#include <string>

#include "platform/render/canvas.h"
#include "platform/render/text.h"

namespace penny {

/// A short message that fades in and out over whatever is on the screen.
class Toast final : public Component {
 public:
  Ref<CanvasGroup> toast{this, "toast"};
  Ref<Text> toastText{this, "toastText"};

  void ShowToast(const std::string& text);
};

}  // namespace penny
