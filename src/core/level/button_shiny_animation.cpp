/*
 * Kills whatever tween the node still carries, then turns it half a circle a second for as long as
 * it lives.
 */
#include "core/level/button_shiny_animation.h"

#include "platform/scene/registry.h"
#include "platform/tween/tween.h"

namespace penny {

REGISTER_COMPONENT(ButtonShinyAnimation);

void ButtonShinyAnimation::OnFirstFrame() {
  tween::Kill(node);
  tween::RotateZ(node, 180, 1s).Relative().Linear().Forever(Loop::Incremental);
}

}  // namespace penny
