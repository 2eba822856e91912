#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/base/event.h"
#include "platform/base/random.h"
#include "platform/base/services.h"
#include "platform/content/content.h"

namespace penny {

/// Where the layers above the scene take their turn in a frame.
struct FramePhases {
  /// Input and the callbacks of SDKs, before anything else runs.
  Event<> input;
  /// After the tweens: skeletons, and whatever follows them.
  Event<> animate;
  /// The frame's state is final: stored values are committed here, before it is shown.
  Event<> commit;
  Event<> draw;
};

/// One run of the game. Provide the back ends, load a scene, then step.
class Engine {
 public:
  Engine(std::vector<std::string> contentRoots, uint64_t seed);
  ~Engine();

  /// `backEnd` must outlive the engine. Name the interface: `engine.Provide<Clock>(fakeClock)`.
  template <class T>
  void Provide(std::type_identity_t<T>& backEnd) {
    services_.Provide<T>(backEnd);
  }

  /// Runs one frame, `realSeconds` after the last.
  void Step(float realSeconds);

 private:
  Content content_;
  RandomStream random_;
  Services services_;
};

}  // namespace penny
