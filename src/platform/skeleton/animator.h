#pragma once

#include <vector>

#include "platform/skeleton/skeleton.h"

namespace penny {

/// Keeps its node, a child of a skeleton's, on one of the bones: the nozzle that a jet of water comes from.
///   BoneFollower: propNear
class BoneFollower final : public Component {
 public:
  void OnLoad(const Data& values) override;
  void Follow();

 private:
  void OnCreate() override;

  Field<Data> boneName_{this, "bone"};
  Handle<Skeleton> skeleton_;
  size_t bone_ = 0;
};

/// Advances the active skeletons once a frame, and then moves what follows their bones.
class Animator final : public Trackable {
 public:
  Animator();

  void Add(Skeleton& skeleton) { skeletons_.emplace_back(&skeleton); }
  void Add(BoneFollower& follower) { followers_.emplace_back(&follower); }

 private:
  void Update();

  std::vector<Handle<Skeleton>> skeletons_;
  std::vector<Handle<BoneFollower>> followers_;
};

}  // namespace penny
