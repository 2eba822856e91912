/*
 * Turns a pose, which is one number per channel, into a placement for each bone. Assume mixes the
 * rig's build into the pose, then walks the bones once by index, so a parent's placement and layer
 * must be ready before its children ask for them. A limb is solved when the walk meets its upper
 * bone, and its other two bones are filled in at the same time. DrawOrder reads the layers left by
 * the last Assume, while the trails carry over from call to call.
 */
#include "platform/skeleton/puppet.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace penny {
namespace {

constexpr float kTrailStiffness = 150;
constexpr float kTrailDamping = 9;
// Dangle integrates its spring in one step per call, which diverges once a step passes about 0.11.
// Longer gaps restart the trail instead.
constexpr float kLongestTrailStep = 0.06F;
constexpr float kWidestDangle = 35;

float Heading(Vec2 direction) { return Degrees(std::atan2(direction.y, direction.x)); }

/// Lays a bone that rests along `rest` from `from` to `to`, longer or shorter but never thicker.
Affine Span(Vec2 rest, Vec2 from, Vec2 to) {
  // Read from the right: the rest direction is turned onto the x axis, stretched there, turned to
  // the new heading and moved. A rest of (0, -50) laid from (0, 0) to (60, 0) is stretched 1.2
  // times. A rest without length would divide by zero.
  return Affine::Translation(from) * Affine::Rotation(Heading(to - from)) *
         Affine::Scaling({Length(to - from) / Length(rest), 1}) * Affine::Rotation(-Heading(rest));
}

}  // namespace

void Puppet::Assume(Pose pose, float elapsed) {
  pose_ = std::move(pose);
  // Comes before the loop because Value reads pose_.
  AddBuild();
  for (size_t index = 0; index < bones_.size(); ++index) {
    const Rig::Bone& bone = rig_->bones[index];
    layers_[index] = Value(index, Rig::kLayer) + (bone.parent ? layers_[*bone.parent] : 0);
    if (bone.limb) {
      PlaceLimb(rig_->limbs[*bone.limb]);
    } else if (!bone.isPlacedByLimb) {
      PlaceBone(index, elapsed);
    }
  }
}

std::vector<size_t> Puppet::DrawOrder() const {
  std::vector<size_t> order(rig_->slots.size());
  std::iota(order.begin(), order.end(), 0);
  // Stable, so slots on equal layers keep the rig's order: layers 0, 1, 0 give slots 0, 2, 1.
  std::ranges::stable_sort(order, {}, [this](size_t slot) { return layers_[rig_->slots[slot].bone]; });
  return order;
}

void Puppet::AddBuild() {
  for (size_t bone = 0; bone < bones_.size(); ++bone) {
    for (const auto added : {Rig::kX, Rig::kY, Rig::kRotate}) {
      // The build starts out as the setup pose, so a part it leaves alone adds 0 here and
      // multiplies by 1 below. pose_ is replaced on each Assume, so nothing piles up.
      pose_[Rig::Channel(bone, added)] += rig_->build[Rig::Channel(bone, added)];
    }
    for (const auto multiplied : {Rig::kScaleX, Rig::kScaleY}) {
      pose_[Rig::Channel(bone, multiplied)] *= rig_->build[Rig::Channel(bone, multiplied)];
    }
  }
}

Affine Puppet::ParentPlacement(size_t bone) const {
  const auto parent = rig_->bones[bone].parent;
  return parent ? bones_[*parent] : Affine{};
}

Vec2 Puppet::RestOffset(size_t bone) const {
  const auto parent = rig_->bones[bone].parent;
  return rig_->bones[bone].rest - (parent ? rig_->bones[*parent].rest : Vec2(0));
}

Affine Puppet::Turned(size_t bone, Affine frame, float extraDegrees) const {
  // Only the axes are borrowed; the origin stays. The upright bone must have been placed already.
  if (const auto upright = rig_->bones[bone].upright) frame = {bones_[*upright].x, bones_[*upright].y, frame.origin};
  return frame * Affine::Rotation(Value(bone, Rig::kRotate) + extraDegrees) *
         Affine::Scaling({Value(bone, Rig::kScaleX), Value(bone, Rig::kScaleY)});
}

void Puppet::PlaceBone(size_t bone, float elapsed) {
  Affine frame = ParentPlacement(bone) * Affine::Translation(RestOffset(bone) + Offset(bone));
  // A pin of 0 leaves the root with its parent, 1 holds it at its own rest point in the rig, and
  // 0.5 puts it halfway. The axes follow the parent regardless.
  frame.origin = Lerp(frame.origin, rig_->bones[bone].rest + Offset(bone), Value(bone, Rig::kPin));
  bones_[bone] = Turned(bone, frame, rig_->bones[bone].dangle != 0 ? Dangle(bone, frame.origin, elapsed) : 0);
}

void Puppet::PlaceLimb(const Rig::Limb& limb) {
  // Solved in the space of the limb's parent, so that squashing or mirroring the body takes the limb along.
  const Affine space = ParentPlacement(limb.upper);
  const Vec2 root = RestOffset(limb.upper) + Offset(limb.upper);
  const Vec2 wanted = space.Inverse() * bones_[limb.target].origin - root;
  // A target right on the root gives no direction, so the limb hangs straight down.
  const Vec2 along = Length(wanted) > 0 ? wanted / Length(wanted) : Vec2(0, -1);
  const float upper = Length(RestOffset(limb.lower));
  const float lower = Length(RestOffset(limb.end));
  // At least 1, because it is divided by below. Bones of 50 and 40 with a stretch of 1 reach 90,
  // so a target 120 away stays 30 beyond the tip.
  const float reach = std::clamp(Length(wanted), 1.F, std::max(1.F, (upper + lower) * limb.maxStretch));

  // The law of cosines gives the joint's distance along the line to the target. Two bones of 50
  // and a reach of 60 give 30 along and 40 aside. Stretched to 120, they give 60 along and none
  // aside, so both lengthen evenly.
  const float toJoint = std::clamp((upper * upper - lower * lower + reach * reach) / (2 * reach), -upper, reach);
  const float aside = std::sqrt(std::max(0.F, upper * upper - toJoint * toJoint));
  const Vec2 joint =
      root + along * toJoint + Vec2(along.y, -along.x) * aside * limb.bend * Value(limb.target, Rig::kBend);
  const Vec2 tip = root + along * reach;

  const auto thickness = [this](size_t bone) { return Affine::Scaling({Value(bone, Rig::kScaleX), 1}); };
  bones_[limb.upper] = space * Span(RestOffset(limb.lower), root, joint) * thickness(limb.upper);
  bones_[limb.lower] = space * Span(RestOffset(limb.end), joint, tip) * thickness(limb.upper);
  const Affine wrist =
      Affine::Translation(tip) * Affine::Rotation(Heading(tip - joint) - Heading(RestOffset(limb.end)));
  bones_[limb.end] = Turned(limb.end, space * wrist, Value(limb.target, Rig::kRotate));
}

float Puppet::Dangle(size_t bone, Vec2 root, float elapsed) {
  Trail& trail = trails_[bone];
  // The trail starts at the origin, so the first step must be a long one, or the bone would swing
  // in from there.
  if (elapsed > kLongestTrailStep) {
    trail = {root};
  } else {
    // An elapsed time of 0 leaves the trail as it is, so posing twice in a frame does no harm.
    trail.velocity += ((root - trail.position) * kTrailStiffness - trail.velocity * kTrailDamping) * elapsed;
    trail.position += trail.velocity * elapsed;
  }
  // What dangles hangs down and back: it swings up when left behind, and down when lifted.
  const Vec2 lag = trail.position - root;
  // With a dangle of 0.5, a trail 20 to the left of its root gives -10 degrees; 100 to the left
  // would give -50 and is cut to -35.
  return std::clamp((lag.x - lag.y) * rig_->bones[bone].dangle, -kWidestDangle, kWidestDangle);
}

}  // namespace penny
