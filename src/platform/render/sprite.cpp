/*
 * Registers `Sprite` as a component; its drawing code is in the header.
 */
#include "platform/render/sprite.h"

#include "platform/scene/registry.h"

namespace penny {

REGISTER_COMPONENT(Sprite);

}  // namespace penny
