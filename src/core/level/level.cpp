#include "core/level/sub_level.h"
#include "platform/scene/registry.h"

namespace penny {
namespace {

/// A series of level objects in one scene.
class Level : public Component {
 protected:
  Refs<SubLevel> subLevels{this, "subLevels"};
};

/// Plays the first of its series.
class Level1 final : public Level {
  void OnFirstFrame() override {
    if (!subLevels->empty()) subLevels[0]->Play();
  }
};

REGISTER_COMPONENT(Level1);

}  // namespace
}  // namespace penny
