#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/base/handle.h"
#include "platform/base/math.h"

namespace penny {

class Component;
struct Blueprint;

/// An object of a scene: a name, a place in the tree, a transform and its components.
/// Transforms are 3-D and drawn flat, so half a turn about y mirrors. Angles are degrees, anticlockwise about z.
class Node final : public Trackable {
 public:
  explicit Node(std::string name);
  ~Node() override;

  std::string name;
  std::string tag;
  Vec3 localPosition{0};
  Vec3 localRotation{0};
  Vec3 localScale{1};
  /// Higher is drawn later, and equal orders in tree order. Unset, it is the parent's.
  std::optional<int> sortingOrder;
  /// What the node was built from, and its clones are.
  std::shared_ptr<const Blueprint> blueprint;

  // The tree

  /// Null at the top level.
  Node* Parent() const { return parent_ != nullptr && parent_->parent_ != nullptr ? parent_ : nullptr; }
  /// The parent, or at the top level the root that holds the whole scene.
  Node* Container() const { return parent_; }
  const std::vector<std::unique_ptr<Node>>& Children() const { return children_; }
  Node& AddChild(std::string childName);
  /// Becomes the last child of `parent`, or of the top level when that is null.
  void SetParent(Node* parent, bool keepWorldPose = true);
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  /// "scene2/wife/bubble"
  std::string Path() const;
  /// This node and all below it, parents first, inactive ones too.
  std::vector<Node*> Subtree();
  int SortingOrder() const;

  // Activity

  void SetActive(bool active);
  bool IsActiveSelf() const { return activeSelf_; }
  /// Active, as are all its ancestors.
  bool IsActive() const { return active_; }
  /// Handles empty at once; the memory lasts to the end of the frame, so the running code can finish.
  void Destroy();

  // The transform, in world space

  Vec3 Position() const;
  void SetPosition(Vec3 position);
  Vec3 Rotation() const;
  void SetRotation(Vec3 degrees);
  /// Stands the node in the world unturned and unmirrored, at the given size, whatever its parents do.
  void SetUprightPose(Vec3 position, float scale);
  /// The product of the scales from the top level down.
  Vec3 WorldScale() const;
  /// From this node's space to the world's, as it is drawn.
  Affine ToWorld() const;

  // Components

  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
  Component& AddComponent(std::unique_ptr<Component> component);
  template <class T>
  T& Add() {
    return static_cast<T&>(AddComponent(std::make_unique<T>()));
  }

  template <class T>
  T* Get() const {
    for (const auto& component : components_) {
      if (T* match = As<T>(*component)) return match;
    }
    return nullptr;
  }

  /// The first `T` on this node or below it, inactive ones too.
  template <class T>
  T* FindInChildren() const {
    if (T* own = Get<T>()) return own;
    for (const auto& child : children_) {
      if (T* match = child->FindInChildren<T>()) return match;
    }
    return nullptr;
  }

  template <class T>
  std::vector<T*> FindAllInChildren() {
    std::vector<T*> matches;
    for (const Node* node : Subtree()) {
      if (T* match = node->Get<T>()) matches.push_back(match);
    }
    return matches;
  }

  /// The first `T` on this node or above it.
  template <class T>
  T* FindInParents() const {
    T* own = Get<T>();
    return own != nullptr || parent_ == nullptr ? own : parent_->FindInParents<T>();
  }

 private:
  friend class World;

  /// A failed `dynamic_cast` compares type names, which is most of the cost of a search.
  template <class T>
  static T* As(auto& component) {
    if constexpr (std::is_final_v<T>) {
      return &typeid(component) == &typeid(T) ? static_cast<T*>(&component) : nullptr;
    } else {
      return dynamic_cast<T*>(&component);
    }
  }

  std::unique_ptr<Node> TakeFromParent();
  void KeepWorldPoseUnder(const Node& parent);
  void RefreshActive();
  void PropagateActive(std::vector<Handle<Component>>& changed);

  Node* parent_ = nullptr;
  std::vector<std::unique_ptr<Node>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  bool activeSelf_ = true;
  bool active_ = false;
  bool dying_ = false;
};

}  // namespace penny
