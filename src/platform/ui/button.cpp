#include "platform/ui/button.h"

#include "platform/scene/registry.h"

namespace penny {

REGISTER_COMPONENT(Button);

void Button::OnTap() {
  if (*onClick) (*onClick)();
  clicked.Raise();
}

}  // namespace penny
