#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/base/handle.h"

namespace penny {

struct TraceEvent {
  /// Game seconds since the scene began.
  double time = 0;
  std::string event;
  std::string value;

  /// {"t": 1.25, "event": "clip", "value": "Flush"}
  std::string ToJson() const;
};

/// Listens to the game and notes what happens while `scene` is the loaded one.
class Tracer : public Trackable {
 public:
  Tracer(std::string scene, std::vector<TraceEvent>& events);

  void Note(std::string event, std::string value);
  /// Game seconds since the scene began.
  double Now();

 private:
  void NoteInScene(std::string event, std::string value);

  std::string scene_;
  std::vector<TraceEvent>& events_;
  std::optional<double> startTime_;
};

}  // namespace penny
