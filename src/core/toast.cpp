/*
 * Shows one message at a time: 0.4 s to fade in, 1 s at rest, 0.4 s to fade out, then the node is
 * switched off.
 */
#include "core/toast.h"

#include "platform/scene/registry.h"
#include "platform/tween/tween.h"

namespace penny {

void Toast::ShowToast(const std::string& text) {
  toastText->text = text;
  toast->node->SetActive(true);
  // Stops the fades of an earlier toast, which would otherwise fade out and hide this one too
  // soon.
  tween::Kill(toast);
  toast->alpha = 0;
  tween::Fade(toast, 1, 0.4s).OnComplete([this] {
    tween::Fade(toast, 0, 0.4s).Delay(1s).OnComplete([this] { toast->node->SetActive(false); });
  });
}

REGISTER_COMPONENT(Toast);

}  // namespace penny
