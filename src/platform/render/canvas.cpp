/*
 * Registers the canvas components whose fields have names.
 */
#include "platform/render/canvas.h"

#include "platform/scene/registry.h"

namespace penny {

REGISTER_COMPONENT(Canvas);
REGISTER_COMPONENT(CanvasGroup);

}  // namespace penny
