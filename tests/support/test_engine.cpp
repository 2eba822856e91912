/*
 * Wraps a real engine for tests: fixtures go into a temporary folder searched ahead of the shipped
 * content, and scenes are built from text and swapped in at once.
 */
#include "support/test_engine.h"

#include <cmath>

#include "platform/scene/builder.h"
#include "platform/scene/scenes.h"
#include "platform/scene/world.h"

namespace penny {
namespace {

Files WithIndex(Files files) {
  // Does nothing when the test brings its own index.
  files.try_emplace("scenes/index.yaml", "[]");
  return files;
}

}  // namespace

TestEngine::TestEngine(Files files)
    : folder_(WithIndex(std::move(files))), engine_({folder_.Path(), PENNY_CONTENT_DIR}, 1) {
  engine_.Provide<LogSink>(log);
}

void TestEngine::Load(const std::string& yaml) {
  const auto scene = BuildScene(Data::Parse(yaml, "test.yaml"));
  auto& preparer = Service<ScenePreparer>();
  // Preparation is driven to its end here, so the scene can be swapped in without running frames.
  preparer.Begin(*scene);
  while (preparer.Continue() < 1) continue;
  Service<World>().ReplaceScene(*scene);
}

void TestEngine::Step(int frames, float secondsEach) {
  for (int i = 0; i < frames; ++i) engine_.Step(secondsEach);
}

// Rounds: 0.33 s is 19.8 frames, so 20 run.
void TestEngine::Run(Seconds duration) { Step(static_cast<int>(std::lround(duration.count() / kFrameSeconds))); }

Node& TestEngine::Find(const std::string& name) { return FindNode(Data().WithText(name), Service<World>().Root()); }

std::string ContentErrorOf(const Callback& action) {
  try {
    action();
  } catch (const ContentError& error) {
    return error.what();
  }
  return "(no error)";
}

}  // namespace penny
