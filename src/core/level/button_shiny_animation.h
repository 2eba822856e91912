#pragma once

#include "platform/scene/field.h"

namespace penny {

/// The turning rays that mark a button as one that plays a video.
class ButtonShinyAnimation final : public Component {
 public:
  Ref<Node> playIcon{this, "playIcon"};

  void SetWithIcon(bool withIcon) { playIcon->SetActive(withIcon); }

 private:
  void OnFirstFrame() override;
};

}  // namespace penny
