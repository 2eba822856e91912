/*
 * Keeps the scene tree, in which a node owns its children and components and points back at its
 * parent. Moves and removals go through TakeFromParent, which lifts the owning pointer out of the
 * old list so that another can hold it. `active_` caches whether a node and all its ancestors are
 * switched on. Code that changes this calls RefreshActive, which settles the flags down the branch
 * and then passes the changed components to Component::FollowActivity.
 */
#include "platform/scene/node.h"

#include <algorithm>

#include "platform/base/log.h"
#include "platform/scene/component.h"
#include "platform/scene/world.h"

namespace penny {

Node::Node(std::string name) : name(std::move(name)) {}
Node::~Node() = default;

Node& Node::AddChild(std::string childName) {
  Node& child = *children_.emplace_back(std::make_unique<Node>(std::move(childName)));
  child.parent_ = this;
  child.active_ = active_;
  return child;
}

void Node::SetParent(Node* parent, bool keepWorldPose) {
  Node& adopter = parent != nullptr ? *parent : Service<World>().Root();
  if (&adopter == parent_ || dying_) return;
  for (const Node* above = &adopter; above != nullptr; above = above->parent_) {
    if (above == this) return Log::Error("'{}' cannot become a child of itself", Path());
  }
  // Comes before the move, because the world pose is worked out through the old parent, which is
  // still in place here.
  if (keepWorldPose) KeepWorldPoseUnder(adopter);
  adopter.children_.push_back(TakeFromParent());
  parent_ = &adopter;
  RefreshActive();
}

// Needs a parent, and leaves `parent_` pointing at the old one, which SetSiblingIndex relies on to
// put the node back.
std::unique_ptr<Node> Node::TakeFromParent() {
  const auto slot = parent_->children_.begin() + SiblingIndex();
  std::unique_ptr<Node> self = std::move(*slot);
  parent_->children_.erase(slot);
  return self;
}

int Node::SiblingIndex() const {
  const auto& siblings = parent_->children_;
  return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
  std::unique_ptr<Node> self = TakeFromParent();
  auto& siblings = parent_->children_;
  // The node is already out of the list, so among three siblings an index of 5 is clamped to 2,
  // the end.
  siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), std::move(self));
}

std::string Node::Path() const { return Parent() != nullptr ? Parent()->Path() + "/" + name : name; }

std::vector<Node*> Node::Subtree() {
  std::vector<Node*> nodes;
  const auto visit = [&nodes](const auto& self, Node& node) -> void {
    nodes.push_back(&node);
    for (const auto& child : node.children_) self(self, *child);
  };
  visit(visit, *this);
  return nodes;
}

int Node::SortingOrder() const {
  if (sortingOrder) return *sortingOrder;
  return parent_ != nullptr ? parent_->SortingOrder() : 0;
}

void Node::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  RefreshActive();
}

void Node::RefreshActive() {
  // The flags settle before any handler runs, since handlers look at their neighbours and switch them.
  std::vector<Handle<Component>> changed;
  PropagateActive(changed);
  Component::FollowActivity(changed);
}

void Node::PropagateActive(std::vector<Handle<Component>>& changed) {
  const bool active = activeSelf_ && !dying_ && parent_ != nullptr && parent_->active_;
  // An unchanged flag ends the descent, since nothing has changed for the children either.
  if (active == active_) return;
  active_ = active;
  for (const auto& component : components_) changed.emplace_back(component.get());
  for (const auto& child : children_) child->PropagateActive(changed);
}

void Node::Destroy() {
  if (dying_) return;
  // The whole branch is marked before handlers run, so that they can neither destroy part of it
  // again nor move it out: Destroy and SetParent return early on a dying node.
  for (Node* node : Subtree()) node->dying_ = true;
  RefreshActive();
  // Listed afresh, as the handlers may have changed the branch.
  const std::vector<Node*> doomed = Subtree();
  for (const Node* node : doomed) {
    for (const auto& component : node->components_) component->NotifyDestroyed();
  }
  // A separate pass, so that handles into the branch still work during every NotifyDestroyed
  // above.
  for (Node* node : doomed) {
    for (const auto& component : node->components_) component->Expire();
    node->Expire();
  }
  Service<World>().Bury(TakeFromParent());
  parent_ = nullptr;
}

Component& Node::AddComponent(std::unique_ptr<Component> component) {
  Component& added = *components_.emplace_back(std::move(component));
  added.node = this;
  if (active_) Component::FollowActivity({&added});
  return added;
}

}  // namespace penny
