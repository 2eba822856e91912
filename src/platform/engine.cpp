/*
 * Holds the services of one run and takes them through each frame in a fixed order: time, loading,
 * input, updates, tweens, drawing and clean-up.
 */
#include "platform/engine.h"

#include "platform/scene/scenes.h"
#include "platform/scene/world.h"
#include "platform/tween/tweener.h"

namespace penny {

Engine::Engine(std::vector<std::string> contentRoots, uint64_t seed)
    : content_(std::move(contentRoots)), random_(seed) {
  // The services refer to these two members, which are declared before `services_` and so outlive
  // it.
  Provide<Content>(content_);
  Provide<RandomStream>(random_);
}

Engine::~Engine() {
  // While every service is still there for the handlers and destructors to use.
  auto& world = services_.Get<World>();
  world.DestroyEverything();
  services_.Get<Scheduler>().ResumeEndOfFrame();
  world.FreeDestroyed();
}

void Engine::Step(float realSeconds) {
  auto& world = services_.Get<World>();
  auto& scheduler = services_.Get<Scheduler>();
  const auto& phases = services_.Get<FramePhases>();

  Time::Advance(realSeconds);
  services_.Get<Scenes>().ContinueLoading();
  phases.input.Raise();
  world.RunFirstFrames();
  world.RunUpdates();
  scheduler.ResumeDue();
  services_.Get<Tweener>().Update();
  phases.animate.Raise();
  phases.commit.Raise();
  phases.draw.Raise();
  // Sequences waiting for the end of the frame run before destroyed objects are freed, and after
  // drawing.
  scheduler.ResumeEndOfFrame();
  world.FreeDestroyed();
}

}  // namespace penny
