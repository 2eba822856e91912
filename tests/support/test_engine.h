#pragma once

#include <string>
#include <vector>

#include "platform/base/log.h"
#include "platform/engine.h"
#include "platform/scene/field.h"
#include "support/temp_folder.h"

namespace penny {

inline constexpr float kFrameSeconds = 1.F / 60;

/// Keeps the warnings and errors, instead of printing them.
struct RecordedLog final : LogSink {
  void Write(LogLevel level, const std::string& message) override {
    if (level != LogLevel::Info) lines.push_back(message);
  }

  std::vector<std::string> lines;
};

/// An engine over small fixtures, which lie over the shipped content. The scene index is empty unless one is given.
///   TestEngine engine({{"scenes/pieces/lamp.yaml", "..."}});
///   engine.Load("hall: {children: {lamp: {use: lamp}}}");
class TestEngine {
 public:
  explicit TestEngine(Files files = {});

  /// `backEnd` must outlive the engine, so declare it first.
  template <class T>
  void Provide(std::type_identity_t<T>& backEnd) {
    engine_.Provide<T>(backEnd);
  }

  /// Replaces the scene with the one that `yaml` describes, known to messages as "test.yaml". Its creation handlers
  /// run, but no frame.
  void Load(const std::string& yaml);
  void Step(int frames = 1, float secondsEach = kFrameSeconds);
  /// As many whole frames as come nearest to `duration`.
  void Run(Seconds duration);

  /// By name, as in a scene file; inactive nodes too. Throws when there is none.
  Node& Find(const std::string& name);
  template <class T>
  T& Find(const std::string& name) {
    return *Handle<T>(Find(name).Get<T>());
  }

  RecordedLog log;

 private:
  TempFolder folder_;
  Engine engine_;
};

/// The message of the `ContentError` that `action` throws, or "(no error)".
std::string ContentErrorOf(const Callback& action);

}  // namespace penny
