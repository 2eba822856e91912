#pragma once

#include "platform/scene/component.h"

namespace penny {

/// A parameter that takes a node, a component (standing for its node), or a pointer or handle to either.
class NodeArg {
 public:
  NodeArg(Node& node) : node_(&node) {}
  NodeArg(const Component& component) : node_(component.node) {}
  template <class T>
  NodeArg(const Handle<T>& handle) : NodeArg(*handle) {}
  template <std::derived_from<Trackable> T>
  NodeArg(T* pointer) : NodeArg(Handle<T>(pointer)) {}

  Node& operator*() const { return *node_; }
  Node* operator->() const { return node_; }

 private:
  Node* node_;
};

/// A parameter that takes a world position, or anything on a node for where it is right now.
struct Place {
  Vec3 position;

  Place(Vec3 position) : position(position) {}
  template <class T>
    requires std::constructible_from<NodeArg, T&>
  Place(T&& object) : position(NodeArg(object)->Position()) {}  // NOLINT(bugprone-forwarding-reference-overload)
};

}  // namespace penny
