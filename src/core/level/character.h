#pragma once

#include "core/level/skeleton_extensions.h"
#include "core/level/speech_bubble.h"
#include "platform/scene/node_arg.h"

namespace penny {

/// The heroine of a level, and the moves that levels share. Of the walks, only `SneakTo` sets an animation.
class Character final : public Component {
 public:
  Character() { Expose("RunBack", &Character::RunBack); }

  /// Both are this component's own node unless the scene names another.
  OptionalRef<Skeleton> skeletonAnimator{this, "skeletonAnimator"};
  /// What `WalkTo` and the stage directions that place her move; the other walks move this component's node.
  OptionalRef<Node> origin{this, "origin"};
  Ref<SpeechBubble> speectBubble{this, "speectBubble"};

  /// Where the scene placed her.
  Vec2 startPosition{};
  /// From the last `Throw` until its object lands.
  Seconds throwDuration{};

  void Talk(const std::string& text, Seconds talkingDuration);
  void StopTalking();

  void WalkTo(Place position, Seconds time, bool withSound);
  /// Hurries there on tiptoe, with footsteps. Returns `time`, to be awaited.
  Seconds SneakTo(Place position, Seconds time);
  void StopWalking();
  /// Along x only, at walking speed. Going left mirrors her from the way she stands.
  void MoveTo(Place to, Callback callBack = {});
  void MoveToXY(Place to, Callback callBack = {});
  /// Along x only, and without turning.
  void RunTo(Place to, Callback callBack = {});
  void RunBack();

  /// Half-way through her throw `object` appears and jumps to `to`. Returns `throwDuration`, to be awaited.
  Seconds Throw(NodeArg object, Place to, float power, int numJumps, Seconds time, bool withMask = false,
                Callback callBack = {});
  Seconds ThrowTemp(NodeArg object, Place to, float power, int numJumps, Seconds time, bool withMask = false,
                    Callback callBack = {});

  // NOLINTNEXTLINE(readability-identifier-naming): it is called like a function
  static constexpr auto SetAnimationState = SkeletonExtensions::SetAnimationState;
  /// Puts on the player's chosen skin. Without one, or with one that she lacks, she stays as she is.
  void ResetSkin();
  /// Her first frame's `ResetSkin`, at once, unless she has had it: the level's first frame calls this, so that what a
  /// level puts on her is never undone by the stored skin, even when she is shown only later.
  void DressBeforeTheLevel();

 private:
  struct Flight {
    Handle<Node> object;
    Vec3 to;
    float power;
    int numJumps;
    Seconds time;
    Callback onLanding;
  };

  void OnLoad(const Data& values) override;
  void OnCreate() override;
  void OnFirstFrame() override { DressBeforeTheLevel(); }

  /// Starts the footsteps and turns her; returns how long the walk takes.
  Seconds SetOff(Vec3 to);
  Seconds TimeTo(Vec3 to, float speed) const;
  Seconds StartThrow(const char* animation, Flight flight);
  Sequence ThrowCor(Flight flight);

  /// Units a second.
  Field<float> moveSpeed_{this, "moveSpeed", 10};
  Field<float> runSpeed_{this, "runSpeed", 12};
  bool isDressed_ = false;
};

}  // namespace penny
