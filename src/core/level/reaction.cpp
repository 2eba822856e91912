#include "platform/render/canvas.h"
#include "platform/scene/registry.h"
#include "platform/skeleton/skeleton.h"

namespace penny {
namespace {

/// An actor's own response to what a script does: a double take, a flinch. The script's next animation replaces it.
/// It is set off by the animation `cue` starting on any skeleton or, without a cue, by its node coming into sight.
class Reaction final : public Component {
  Ref<Skeleton> actor_{this, "actor"};
  Field<std::string> play_{this, "play"};
  /// Loops once `play` has run out.
  Field<std::string> then_{this, "then", ""};
  Field<std::string> cue_{this, "cue", ""};
  /// Unless empty, the animation that the actor must be playing for the cue to count: a board that turns to the next
  /// question each time the same cheer starts. When the cue starts on the actor itself, it is the one it replaces: a
  /// prop kept in hand when the script moves on to a pose without it.
  Field<std::string> from_{this, "from", ""};
  Field<float> delay_{this, "delay", 0};
  bool wasInSight_ = false;

  void OnCreate() override {
    if (cue_->empty()) return;
    Skeleton::animationStarted.Subscribe(this, [this](const Skeleton* skeleton, const std::string& name) {
      // The screens over the level have figures of her too, which cheer with the same names.
      if (name != *cue_ || skeleton->node->FindInParents<Canvas>() != nullptr) return;
      const bool isSelf = skeleton == &*actor_;
      const std::string_view playing = isSelf ? actor_->PreviousAnimationName() : actor_->AnimationName();
      if (from_->empty() || playing == *from_) Start(&Reaction::React);
    });
  }

  void OnUpdate() override {
    // Scripts hide some props by scaling them to nothing.
    const bool isInSight = node->localScale.y != 0;
    if (cue_->empty() && isInSight && !wasInSight_) Start(&Reaction::React);
    wasInSight_ = isInSight;
  }

  Sequence React() {
    // Every wait lasts a frame at least, and that frame would show the pose that the reaction replaces.
    if (*delay_ > 0) co_await Seconds(*delay_);
    actor_->Play(*play_, false);
    if (then_->empty()) co_return;

    co_await actor_->Duration();
    if (actor_->AnimationName() == *play_) actor_->Play(*then_, true);
  }
};

REGISTER_COMPONENT(Reaction);

}  // namespace
}  // namespace penny
