/*
 * Records a run as a list of timed events. The constructor subscribes to the game's signals, whose
 * events pass through NoteInScene and are dropped while another scene is active; Note stamps the
 * rest with the time and appends them. The list belongs to the caller and must outlive the tracer.
 */
#include "playtest/trace.h"

#include <fmt/core.h>

#include "core/audio/audio_manager.h"
#include "core/level/level_display.h"
#include "core/level/speech_bubble.h"
#include "platform/scene/scenes.h"
#include "platform/scene/world.h"
#include "platform/skeleton/skeleton.h"

namespace penny {
namespace {

std::string JsonString(const std::string& text) {
  std::string json = "\"";
  for (const char letter : text) {
    if (letter == '"' || letter == '\\') json += '\\';
    json += static_cast<unsigned char>(letter) < ' ' ? fmt::format("\\u{:04x}", +letter) : std::string(1, letter);
  }
  return json + '"';
}

/// False for the screens that outlive a scene.
bool BelongsToScene(const Node& node) {
  return node.Parent() != nullptr ? BelongsToScene(*node.Parent()) : !Service<World>().IsKept(node);
}

}  // namespace

std::string TraceEvent::ToJson() const {
  return fmt::format(R"({{"t": {:.2f}, "event": {}, "value": {}}})", time, JsonString(event), JsonString(value));
}

Tracer::Tracer(std::string scene, std::vector<TraceEvent>& events) : scene_(std::move(scene)), events_(events) {
  Skeleton::animationStarted.Subscribe(this, [this](const Skeleton* skeleton, const std::string& name) {
    if (BelongsToScene(*skeleton->node)) NoteInScene("animation", name);
  });
  AudioManager::clipPlayed.Subscribe(this, [this](Clips id) { NoteInScene("clip", std::string(NameOf(id))); });
  SpeechBubble::lineSaid.Subscribe(this, [this](SpeechBubble*, const std::string& text) { NoteInScene("line", text); });
  LevelDisplay::markSet.Subscribe(this, [this](int subLevel, bool isWin) {
    NoteInScene("mark", fmt::format("{} {}", subLevel, isWin ? "right" : "wrong"));
  });
}

// The first call starts the clock and returns 0, whether it comes from an event or from the run
// itself.
double Tracer::Now() {
  if (!startTime_) startTime_ = Time::Now();
  return Time::Now() - *startTime_;
}

void Tracer::Note(std::string event, std::string value) {
  events_.push_back({Now(), std::move(event), std::move(value)});
}

void Tracer::NoteInScene(std::string event, std::string value) {
  if (Service<Scenes>().ActiveName() == scene_) Note(std::move(event), std::move(value));
}

}  // namespace penny
