/*
 * Holds the live tree under one root and calls the handlers that are due on it. RunFirstFrames
 * moves components from the awaiting list to the updating one, which RunUpdates then walks.
 * Handlers may destroy or switch off nodes, so the lists hold handles, which are checked again
 * just before each call.
 */
#include "platform/scene/world.h"

#include <algorithm>

namespace penny {

// Set by hand, because PropagateActive works out false for a node without a parent, and nothing
// below would become active.
World::World() { root_.active_ = true; }

std::vector<Node*> World::FindByTag(const std::string& tag) {
  std::vector<Node*> nodes = root_.Subtree();
  std::erase_if(nodes, [&](const Node* node) { return !node->IsActive() || node->tag != tag; });
  return nodes;
}

void World::KeepAcrossLoads(Node& node) {
  node.SetParent(nullptr);
  std::erase_if(kept_, [](const auto& kept) { return !kept; });
  kept_.emplace_back(&node);
}

// Only top-level nodes are looked up, so a node lower down shares the fate of its topmost
// ancestor.
bool World::IsKept(const Node& node) const {
  if (node.Parent() != nullptr) return IsKept(*node.Parent());
  return std::ranges::any_of(kept_, [&](const auto& kept) { return kept.Get() == &node; });
}

void World::DestroyScene() {
  // Destroy takes nodes out of `root_.children_`, so that list cannot be walked while destroying.
  std::vector<Handle<Node>> leaving;
  for (const auto& node : root_.children_) {
    if (!IsKept(*node)) leaving.emplace_back(node.get());
  }
  for (const auto& node : leaving) {
    if (node) node->Destroy();
  }
}

void World::ReplaceScene(Node& scene) {
  DestroyScene();
  std::vector<Handle<Component>> arriving;
  for (auto& node : std::exchange(scene.children_, {})) {
    // The parent must be set first, as PropagateActive reads its flag. Handlers wait until all the
    // nodes are in.
    node->parent_ = &root_;
    node->PropagateActive(arriving);
    root_.children_.push_back(std::move(node));
  }
  Component::FollowActivity(arriving);
}

void World::DestroyEverything() {
  DestroyScene();  // first, as scenes lean on the managers that are kept
  kept_.clear();
  DestroyScene();
}

void World::RunFirstFrames() {
  while (!awaitingFirstFrame_.empty()) {
    // Components that start waiting during this round land in the emptied list and get their turn
    // in the next one, within the same call.
    auto due = std::exchange(awaitingFirstFrame_, {});
    std::ranges::stable_sort(due, {},
                             [](const auto& component) { return component ? component->FirstFrameOrder() : 0; });
    for (const auto& component : due) {
      if (!component || !component->node->IsActive() || component->hadFirstFrame_) continue;
      component->hadFirstFrame_ = true;
      updating_.push_back(component);
      component->OnFirstFrame();
    }
  }
}

void World::RunUpdates() {
  // The list must not grow during this loop; newcomers wait for RunFirstFrames.
  for (const auto& component : updating_) {
    if (component && component->node->IsActive()) component->OnUpdate();
  }
  std::erase_if(updating_, [](const auto& component) { return !component || !component->updates_; });
}

void World::RaiseApplicationPause(bool paused) {
  std::vector<Handle<Component>> listeners;
  for (const Node* node : root_.Subtree()) {
    for (const auto& component : node->Components()) listeners.emplace_back(component.get());
  }
  for (const auto& component : listeners) {
    if (component && component->node->IsActive()) component->OnApplicationPause(paused);
  }
}

}  // namespace penny
