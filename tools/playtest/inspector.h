#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/scene/node.h"

namespace penny {

class SpeechBubble;

/// Looks for what a player would notice. A fault is worded without numbers, so that it reads the same in every frame.
class Inspector {
 public:
  using Faults = std::vector<std::string>;

  /// Objects at infinity, text that overflows, bubbles and speakers outside the view, gaps in the backdrop.
  Faults InspectScene();
  /// A choice that can be tapped, but whose middle lies outside the view or under the banner.
  static Faults InspectChoice(const std::string& name, Node& choice);

 private:
  struct Line {
    double since = 0;
    double until = 0;
    bool speakerWasSeen = false;
  };

  void InspectBelow(const Node& parent);
  void InspectBubble(const SpeechBubble& bubble);
  void InspectSpeakers();

  Faults faults_;
  /// The lines on screen, by their text and bubble.
  std::map<std::string, Line> lines_;
};

}  // namespace penny
