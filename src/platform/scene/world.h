#pragma once

#include <memory>
#include <vector>

#include "platform/scene/component.h"

namespace penny {

/// Every live node, of the loaded scene and kept from earlier ones, and the handlers that are due on them.
class World {
 public:
  World();

  /// Holds the top-level nodes.
  Node& Root() { return root_; }

  /// The first `T` on an active node.
  template <class T>
  T* Find() {
    return FindBelow<T>(root_);
  }
  /// The active nodes with this tag.
  std::vector<Node*> FindByTag(const std::string& tag);

  /// Moves the node to the top level, where scene loads leave it alone.
  void KeepAcrossLoads(Node& node);
  bool IsKept(const Node& node) const;

  /// Destroys the loaded scene, then moves in the children of `scene` and runs their creation handlers.
  void ReplaceScene(Node& scene);
  void DestroyEverything();

  void RunFirstFrames();
  void RunUpdates();
  void RaiseApplicationPause(bool paused);
  void FreeDestroyed() { graveyard_.clear(); }

 private:
  friend class Component;
  friend class Node;

  template <class T>
  static T* FindBelow(const Node& node) {
    for (const auto& child : node.Children()) {
      if (!child->IsActive()) continue;
      if (T* own = child->Get<T>()) return own;
      if (T* below = FindBelow<T>(*child)) return below;
    }
    return nullptr;
  }

  void DestroyScene();
  void AwaitFirstFrame(Component& component) { awaitingFirstFrame_.emplace_back(&component); }
  void Bury(std::unique_ptr<Node> node) { graveyard_.push_back(std::move(node)); }

  Node root_{""};
  std::vector<Handle<Node>> kept_;
  std::vector<Handle<Component>> awaitingFirstFrame_;
  std::vector<Handle<Component>> updating_;
  std::vector<std::unique_ptr<Node>> graveyard_;
};

/// For managers that live across scenes, from `OnCreate`: the first copy becomes `instance` and is kept; a later copy
/// destroys its node and gets false.
template <class T>
bool BecomeTheInstance(T* self, Handle<T>& instance) {
  if (instance) {
    self->node->Destroy();
    return false;
  }
  instance = self;
  Service<World>().KeepAcrossLoads(*self->node);
  return true;
}

}  // namespace penny
