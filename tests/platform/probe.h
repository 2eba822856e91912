#pragma once

#include <gmock/gmock.h>

#include <map>
#include <utility>

#include "platform/scene/field.h"
#include "support/test_engine.h"

namespace penny {

/// What has happened so far in a test, in order.
struct Journal {
  static void Note(std::string entry) { Service<Journal>().entries.push_back(std::move(entry)); }
  /// The entries since the last call, separated by commas.
  static std::string Take();

  std::vector<std::string> entries;
};

/// Notes each handler that it gets ("lamp create"), then runs the test's hook of that name.
class Probe final : public Component {
 public:
  Field<int> rank{this, "rank", 0};
  Field<std::string> label{this, "label", ""};
  OptionalRef<Probe> partner{this, "partner"};
  Field<Callback> onUse{this, "onUse", {}};
  std::map<std::string, Callback> hooks;

  Probe();

 private:
  void OnCreate() override { Note("create"); }
  void OnActivate() override { Note("on"); }
  void OnFirstFrame() override { Note("first"); }
  void OnDeactivate() override { Note("off"); }
  void OnDestroy() override { Note("destroy"); }
  void OnApplicationPause(bool paused) override { Note(paused ? "pause" : "resume"); }
  int FirstFrameOrder() const override { return *rank; }

  void Note(const std::string& what);
};

MATCHER_P(IsAbout, expected, "") {
  const Vec3 miss = arg - expected;
  *result_listener << "which is (" << arg.x << ", " << arg.y << ", " << arg.z << ")";
  return std::abs(miss.x) + std::abs(miss.y) + std::abs(miss.z) < 1e-3F;
}

}  // namespace penny
