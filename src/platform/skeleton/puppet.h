#pragma once

#include <vector>

#include "platform/skeleton/rig.h"

namespace penny {

/// Places a rig's bones for a pose.
class Puppet {
 public:
  explicit Puppet(const Rig& rig)
      : rig_(&rig), bones_(rig.bones.size()), layers_(rig.bones.size()), trails_(rig.bones.size()) {}

  /// `elapsed` is the time since the last call, for the bones that dangle.
  void Assume(Pose pose, float elapsed);

  /// From the bone's space to the rig's.
  const Affine& Placement(size_t bone) const { return bones_[bone]; }
  /// The slots from back to front.
  std::vector<size_t> DrawOrder() const;

 private:
  /// A point on a spring behind a dangling bone.
  struct Trail {
    Vec2 position{};
    Vec2 velocity{};
  };

  float Value(size_t bone, Rig::BoneChannel channel) const { return pose_[Rig::Channel(bone, channel)]; }
  Vec2 Offset(size_t bone) const { return {Value(bone, Rig::kX), Value(bone, Rig::kY)}; }
  Affine ParentPlacement(size_t bone) const;
  /// From the bone's parent, at rest.
  Vec2 RestOffset(size_t bone) const;
  Affine Turned(size_t bone, Affine frame, float extraDegrees) const;

  void AddBuild();
  void PlaceBone(size_t bone, float elapsed);
  void PlaceLimb(const Rig::Limb& limb);
  float Dangle(size_t bone, Vec2 root, float elapsed);

  const Rig* rig_;
  Pose pose_;
  std::vector<Affine> bones_;
  std::vector<float> layers_;
  std::vector<Trail> trails_;
};

}  // namespace penny
