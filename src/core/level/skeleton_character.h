#pragma once

#include "core/level/speech_bubble.h"

namespace penny {

/// A minor character that can speak.
class SkeletonCharacter final : public Component {
 public:
  Ref<SpeechBubble> speechBubble{this, "speechBubble"};

  void Talk(const std::string& text, Seconds talkingDuration);
};

}  // namespace penny
