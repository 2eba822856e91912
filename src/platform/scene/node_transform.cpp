#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>

#include "platform/scene/frame.h"
#include "platform/scene/node.h"

namespace penny {
namespace {

using Basis = glm::mat3;
constexpr float kTiny = 1e-6F;

struct Turn {
  float cos, sin;
  /// Exact at half turns, so that mirrored actors stay flat.
  explicit Turn(float degrees) : cos(std::cos(Radians(degrees))), sin(std::sin(Radians(degrees))) {
    if (std::abs(sin) < kTiny) sin = 0;
  }
};

/// About z, then x, then y.
Basis RotationBasis(Vec3 degrees) {
  Basis basis(1);
  if (degrees.z != 0) {
    const Turn z(degrees.z);
    basis = Basis(z.cos, z.sin, 0, -z.sin, z.cos, 0, 0, 0, 1);
  }
  if (degrees.x != 0) {
    const Turn x(degrees.x);
    basis = Basis(1, 0, 0, 0, x.cos, x.sin, 0, -x.sin, x.cos) * basis;
  }
  if (degrees.y != 0) {
    const Turn y(degrees.y);
    basis = Basis(y.cos, 0, -y.sin, 0, 1, 0, y.sin, 0, y.cos) * basis;
  }
  return basis;
}

Vec3 AnglesOf(const Basis& rotation) {
  // Adding zero turns -0 into 0, which keeps a mirrored actor at +180.
  return {Degrees(std::asin(glm::clamp(-rotation[2].y, -1.F, 1.F))),
          Degrees(std::atan2(rotation[2].x + 0.F, rotation[2].z)),
          Degrees(std::atan2(rotation[0].y + 0.F, rotation[1].y))};
}

/// A scale of zero cannot be undone, so for the way back from the world it counts as one.
Vec3 Invertible(Vec3 scale) {
  for (int axis = 0; axis < 3; ++axis) {
    if (std::abs(scale[axis]) < kTiny) scale[axis] = 1;
  }
  return scale;
}

enum class Scales { AsTheyAre, Invertible };

Frame FrameOf(const Node* node, Scales scales) {
  if (node == nullptr) return {};
  const Vec3 scale = scales == Scales::Invertible ? Invertible(node->localScale) : node->localScale;
  return FrameOf(node->Parent(), scales).Child(node->localPosition, node->localRotation, scale);
}

Vec3 ToLocal(const Node* space, Vec3 point) {
  const Frame frame = FrameOf(space, Scales::Invertible);
  return glm::inverse(frame.basis) * (point - frame.origin);
}

Basis WorldRotation(const Node* node) {
  return node == nullptr ? Basis(1) : WorldRotation(node->Parent()) * RotationBasis(node->localRotation);
}

/// Gives `node` the local transform that makes `world` its frame under `parent`. `worldScale` says which axes are
/// mirrored or flat, which the frame cannot.
void TakePose(Node& node, const Node* parent, const Frame& world, Vec3 worldScale) {
  const Vec3 signs = glm::sign(Invertible(worldScale) * Invertible(parent != nullptr ? parent->WorldScale() : Vec3(1)));
  Basis local = glm::inverse(FrameOf(parent, Scales::Invertible).basis) * world.basis;
  node.localPosition = ToLocal(parent, world.origin);
  for (int axis = 0; axis < 3; ++axis) {
    const float scale = glm::length(local[axis]) * signs[axis];
    local[axis] /= scale;
    node.localScale[axis] = worldScale[axis] == 0 ? 0 : scale;
  }
  node.localRotation = AnglesOf(local);
}

}  // namespace

Frame Frame::Child(Vec3 position, Vec3 degrees, Vec3 scale) const {
  Basis turned = degrees == Vec3(0) ? basis : basis * RotationBasis(degrees);
  for (int axis = 0; axis < 3; ++axis) turned[axis] *= scale[axis];
  return {turned, origin + basis * position};
}

Vec3 Node::Position() const { return FrameOf(this, Scales::AsTheyAre).origin; }

void Node::SetPosition(Vec3 position) { localPosition = ToLocal(Parent(), position); }

Vec3 Node::Rotation() const {
  // Under an unturned parent the angles stay as they were given, turns past 360 degrees included.
  return WorldRotation(Parent()) == Basis(1) ? localRotation : AnglesOf(WorldRotation(this));
}

void Node::SetRotation(Vec3 degrees) {
  const Basis parent = WorldRotation(Parent());
  localRotation = parent == Basis(1) ? degrees : AnglesOf(glm::transpose(parent) * RotationBasis(degrees));
}

Vec3 Node::WorldScale() const { return Parent() != nullptr ? Parent()->WorldScale() * localScale : localScale; }

Affine Node::ToWorld() const { return FrameOf(this, Scales::AsTheyAre).Flat(); }

void Node::SetUprightPose(Vec3 position, float scale) {
  TakePose(*this, Parent(), {Basis(scale != 0 ? scale : 1), position}, Vec3(scale));
}

void Node::KeepWorldPoseUnder(const Node& parent) {
  TakePose(*this, &parent, {FrameOf(this, Scales::Invertible).basis, Position()}, WorldScale());
}

}  // namespace penny
