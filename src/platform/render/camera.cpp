/*
 * Keeps a list of every camera constructed, picks the one the world is seen through, and turns its
 * position and size into a map from world units to screen pixels. The view box is the inverse of
 * that same map, so the two cannot disagree.
 */
#include "platform/render/camera.h"

#include <algorithm>

#include "platform/scene/registry.h"
#include "platform/scene/world.h"

namespace penny {
namespace {

constexpr float kSmallestSize = 0.01F;

/// Oldest first; those of a scene that is still loading too.
struct Cameras {
  std::vector<Handle<Camera>> all;
};

bool IsInWorld(const Node* node) {
  while (node != nullptr && node->Container() != nullptr) node = node->Container();
  return node == &Service<World>().Root();
}

}  // namespace

Camera::Camera() {
  auto& cameras = Service<Cameras>().all;
  // Handles of destroyed cameras are dropped only here; until then Main steps over them.
  std::erase_if(cameras, [](const auto& camera) { return !camera; });
  cameras.emplace_back(this);
}

Camera& Camera::Main() {
  Camera* main = nullptr;
  for (const auto& camera : Service<Cameras>().all) {
    // With A hidden, B and C active and D hidden, C wins; with none active, the first in the world
    // stays.
    if (!camera || !IsInWorld(camera->node)) continue;
    // One that rides on a hidden actor is better than none.
    if (main == nullptr || camera->node->IsActive()) main = camera.Get();
  }
  return main != nullptr ? *main : Service<World>().Root().AddChild("defaultCamera").Add<Camera>();
}

Affine Camera::WorldToScreen() const {
  // With a half height of 960 pixels, a size of 5 gives 192 pixels per unit.
  const float pixelsPerUnit = kScreenBox.max.y / std::max(*orthographicSize, kSmallestSize);
  return Affine::Scaling(Vec2(pixelsPerUnit)) * Affine::Translation(-Vec2(node->Position()));
}

Box SafeArea() {
  const auto& insets = Service<ScreenInsets>();
  return {kScreenBox.min + Vec2(insets.left, insets.bottom), kScreenBox.max - Vec2(insets.right, insets.top)};
}

Box Camera::View() const { return WorldToScreen().Inverse().Bounds(kScreenBox); }

REGISTER_COMPONENT(Camera);

}  // namespace penny
