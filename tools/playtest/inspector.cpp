/*
 * Walks the active nodes of the world and collects what looks wrong as texts. InspectScene runs
 * the walk first, which notes each bubble it meets in lines_, then judges the speakers from those
 * notes, and last looks for a hole in the backdrop. lines_ lives on between calls, because a
 * speaker is judged over time, while faults_ is handed out and left empty by each call.
 */
#include "playtest/inspector.h"

#include <fmt/core.h>

#include <cmath>

#include "core/level/speech_bubble.h"
#include "platform/render/camera.h"
#include "platform/scene/world.h"
#include "platform/ui/hit_test.h"
#include "playtest/backdrop.h"

namespace penny {
namespace {

/// No scene is anywhere near this large, in units or in pixels.
constexpr float kFarthest = 1e6;
constexpr float kBannerHeight = 130;
/// A speaker whose bubble starts this many pixels off screen still shows in part.
constexpr float kSpeakerMargin = 60;
/// A speaker may come in, or run off, in mid-sentence.
constexpr double kSecondsToEnter = 3;

/// False for NaN too.
bool IsNear(Vec2 vector) { return std::abs(vector.x) < kFarthest && std::abs(vector.y) < kFarthest; }

Box Grown(const Box& box, float margin) { return {box.min - margin, box.max + margin}; }

// The screen is centred on the origin, so its middle third reaches a sixth of its size to each
// side. On a screen 960 high, third.y is 160: a y of 200 is "top" and one of 100 is "middle".
std::string SideOf(Vec2 point) {
  const Vec2 third = kScreenSize / 6.F;
  const char* row = point.y > third.y ? "top" : point.y < -third.y ? "bottom" : "middle";
  const char* column = point.x > third.x ? " right" : point.x < -third.x ? " left" : "";
  return std::string(row) + column;
}

}  // namespace

Inspector::Faults Inspector::InspectScene() {
  InspectBelow(Service<World>().Root());
  InspectSpeakers();
  if (const auto gap = FindBackdropGap()) faults_.push_back("a gap in the backdrop, at the " + SideOf(*gap));
  return std::exchange(faults_, {});
}

void Inspector::InspectBelow(const Node& parent) {
  for (const auto& node : parent.Children()) {
    if (!node->IsActive()) continue;
    const Affine placement = node->ToWorld();
    if (!IsNear(placement.origin) || !IsNear(placement.x) || !IsNear(placement.y)) {
      faults_.push_back(fmt::format("'{}' is off at infinity or NaN", node->Path()));
      // Skips the whole subtree, not just this node.
      continue;
    }
    if (const auto* text = node->Get<Text>(); text != nullptr && text->Overflows()) {
      faults_.push_back(fmt::format("text overflows its box: \"{}\" ({})", *text->text, node->Path()));
    }
    if (const auto* bubble = node->Get<SpeechBubble>()) InspectBubble(*bubble);
    InspectBelow(*node);
  }
}

void Inspector::InspectBubble(const SpeechBubble& bubble) {
  const std::string name = fmt::format("\"{}\" ({})", *bubble.txt->text, bubble.node->Path());
  const Box view = Grown(kScreenBox, 1);
  if (!view.Contains(bubble.ScreenBounds().min) || !view.Contains(bubble.ScreenBounds().max)) {
    faults_.push_back("a bubble is outside the view: " + name);
  }
  // The first sighting sets since, and later ones only move until, which is how InspectSpeakers
  // tells a line still up from one that is gone.
  Line& line = lines_.try_emplace(name, Line{Time::Now()}).first->second;
  line.until = Time::Now();
  line.speakerWasSeen |=
      bubble.node->tag == "OffStage" || Grown(kScreenBox, kSpeakerMargin).Contains(ScreenPointOf(bubble));
}

void Inspector::InspectSpeakers() {
  for (const auto& [name, line] : lines_) {
    // A line is judged once it has left the screen or has stood for over three seconds. One first
    // seen at 10 s and still up at 12 s must wait; at 13.1 s it is judged.
    const bool isTooLate = line.until < Time::Now() || line.until > line.since + kSecondsToEnter;
    if (isTooLate && !line.speakerWasSeen) faults_.push_back("a speaker is outside the view: " + name);
  }
  std::erase_if(lines_, [](const auto& entry) { return entry.second.until < Time::Now(); });
}

Inspector::Faults Inspector::InspectChoice(const std::string& name, Node& choice) {
  const Box playable{kScreenBox.min + Vec2(0, kBannerHeight), kScreenBox.max};
  if (playable.Contains(ScreenPointOf(choice))) return {};
  return {fmt::format("choice '{}' is mostly outside the view", name)};
}

}  // namespace penny
