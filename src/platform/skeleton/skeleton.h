#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/renderer.h"
#include "platform/skeleton/puppet.h"

namespace penny {

/// An animated cut-out puppet, in the world or under a canvas.
///   Skeleton: {rig: cast/penny, animations: sublevel2/penny, animation: lv2/hppy}
class Skeleton final : public Renderer {
 public:
  Skeleton() { SetMainField(rigName_); }

  /// Raised on any skeleton, with the animation's name. A starting animation starts when its node is first active.
  static inline Event<Skeleton*, std::string> animationStarted;
  /// Each time the animation reaches its end; a looping one does so every lap.
  Event<> completed;

  Field<float> timeScale{this, "timeScale", 1};

  /// Starts the animation, unless it is the current one and loops the same way. An empty name plays nothing; an
  /// unknown one is logged and changes nothing. Works while hidden too.
  void Play(std::string_view name, bool loop);
  /// Empty when nothing plays.
  std::string_view AnimationName() const;
  /// The one that played before the current one began; empty when there was none.
  std::string_view PreviousAnimationName() const;
  /// The whole length of the current animation, however far it has played and whatever the time scale.
  Seconds Duration() const;

  /// False for a skin that the rig lacks, which changes nothing and, unless its name is empty, is logged.
  bool SetSkin(std::string_view name);
  bool HasSkin(std::string_view name) const { return rig_->FindSkin(name) != nullptr; }
  const std::string& SkinName() const { return skin_->name; }
  /// Forgets the pose that is being blended away from. Slots always follow the skin and the animation.
  void SetToSetupPose() { blendFrom_.clear(); }

  /// Draws a bone and all below it at another sorting order than the node's, such as an arm in front of a table or the
  /// legs inside a car; empty puts them back. The slots keep their order among themselves. A bone that the rig lacks
  /// changes nothing, and is logged.
  void SetPartOrder(std::string_view bone, std::optional<int> order);

  /// Moves the mouth for a while, on rigs that can talk.
  void Chatter(Seconds duration) { chatterLeft_ = duration.count(); }

  const Rig& GetRig() const { return *rig_; }
  /// From the bone's space to this node's, in pixels.
  Affine BonePlacement(size_t bone);

  /// The engine's call, once a frame.
  void Advance(float seconds);
  void Draw(Painter& painter) override;
  std::vector<ArtUse> ArtToPrepare() const override;
  void OnLoad(const Data& values) override;

 private:
  void OnCreate() override;

  void PlaySound(AudioClip clip);
  void PlaySounds(float from, float to);
  /// What keeps the figure in its place while the node and the animation disagree about where a journey has led.
  Affine JourneyShift() const;
  Pose CurrentPose() const;
  Pose PosePuppet();
  size_t WithExpression(size_t attachment) const;
  void SetPartOrder(size_t bone, std::optional<int> order);

  Field<Data> rigName_{this, "rig"};
  /// Libraries in content/animations/, beyond the rig's own.
  Field<Data> libraries_{this, "animations", {}};
  Field<Data> startingAnimation_{this, "animation", {}};
  Field<bool> loop_{this, "loop", true};
  Field<Data> startingSkin_{this, "skin", {}};
  /// The other skins that the scene will put on, or "all": their art is made ready with the scene.
  Field<Data> otherSkins_{this, "skins", {}};
  /// Bones drawn on another layer than the node, with all below them: `{armNear: front, legNear: actors - 1}`.
  Field<Data> parts_{this, "parts", {}};

  const Rig* rig_ = nullptr;
  const Rig::Skin* skin_ = nullptr;
  std::vector<const Rig::Skin*> preparedSkins_;
  /// By bone, the sorting order that it has been given, and by slot, the one that it draws at.
  std::vector<std::optional<int>> boneOrders_, slotOrders_;
  const Animation* animation_ = nullptr;
  const Animation* previous_ = nullptr;
  float time_ = 0;
  bool isOpening_ = true;
  /// Where the node stood when the last animation that travels began.
  Vec2 departure_{};
  /// How far that one had carried the figure when it was replaced. It counts for as long as the node has not moved.
  std::optional<Vec2> travelled_;
  Pose blendFrom_;
  float blendTime_ = 0;
  float blinkClock_ = 0;
  float chatterLeft_ = 0;
  bool hasMoved_ = false;
  std::optional<Puppet> puppet_;
  float sincePosed_ = 1;
};

}  // namespace penny
