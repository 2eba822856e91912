/*
 * Runs the frame's skeletal work. Skeletons advance first, so that followers read bone placements
 * of the same frame, and entries whose objects are gone are dropped last. Followers find their
 * skeleton on loading and join the list on creation.
 */
#include "platform/skeleton/animator.h"

#include <cmath>

#include "platform/engine.h"
#include "platform/scene/registry.h"

namespace penny {

REGISTER_COMPONENT(BoneFollower);

void BoneFollower::OnLoad(const Data& /*values*/) {
  skeleton_ = node->Parent() != nullptr ? node->Parent()->Get<Skeleton>() : nullptr;
  if (!skeleton_) boneName_->Fail("a BoneFollower must be the child of a Skeleton");
  bone_ = skeleton_->GetRig().BoneNamed(boneName_);
}

void BoneFollower::OnCreate() { Service<Animator>().Add(*this); }

void BoneFollower::Follow() {
  // A script may take the node away, to throw it.
  if (!skeleton_ || node->Parent() != skeleton_->node) return;
  const Affine bone = skeleton_->BonePlacement(bone_);
  node->localPosition = Vec3(bone.origin / kPixelsPerUnit, 0);
  // The angle of the bone's x axis, whatever its length: an axis of (0, 2) gives 90 degrees.
  node->localRotation.z = Degrees(std::atan2(bone.x.y, bone.x.x));
}

Animator::Animator() {
  Service<FramePhases>().animate.Subscribe(this, [this] { Update(); });
}

void Animator::Update() {
  const float seconds = Time::Delta();
  // By index: a completion handler may show a skeleton for the first time.
  for (size_t i = 0, count = skeletons_.size(); i < count; ++i) {
    if (skeletons_[i] && skeletons_[i]->node->IsActive()) skeletons_[i]->Advance(seconds);
  }
  for (const auto& follower : followers_) {
    if (follower && follower->node->IsActive()) follower->Follow();
  }
  // Erasing inside the loops would shift the entries still to be visited.
  std::erase_if(skeletons_, [](const auto& skeleton) { return !skeleton; });
  std::erase_if(followers_, [](const auto& follower) { return !follower; });
}

}  // namespace penny
