/*
 * Hands each spoken line and its duration straight to the character's own speech bubble.
 */
#include "core/level/skeleton_character.h"

#include "platform/scene/registry.h"

namespace penny {

REGISTER_COMPONENT(SkeletonCharacter);

void SkeletonCharacter::Talk(const std::string& text, Seconds talkingDuration) {
  speechBubble->Talk(text, talkingDuration);
}

}  // namespace penny
