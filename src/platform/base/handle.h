/*
 * Lets objects be pointed at without being owned. Each Trackable shares a flag with its handles,
 * and the flag lives on as long as a handle holds it, so a handle can tell that its target is gone
 * without touching the target.
 */
#pragma once

#include <concepts>
#include <memory>
#include <stdexcept>

namespace penny {

/// Something that handles can point at.
class Trackable {
 public:
  Trackable() = default;
  // A copy would share the flag, and destroying either object would then empty the handles of
  // both.
  Trackable(const Trackable&) = delete;
  Trackable& operator=(const Trackable&) = delete;
  virtual ~Trackable() { Expire(); }

  bool IsAlive() const { return *alive_; }

 protected:
  /// Empties every handle, ahead of the destructor.
  void Expire() { *alive_ = false; }

 private:
  template <class>
  friend class Handle;

  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

/// A pointer that turns null when its target is destroyed.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(T* target) : target_(target), alive_(target ? static_cast<const Trackable*>(target)->alive_ : nullptr) {}
  // Goes through Get, so a handle whose target is gone converts to a null one.
  template <std::derived_from<T> Derived>
  Handle(const Handle<Derived>& other) : Handle(other.Get()) {}

  T* Get() const { return alive_ && *alive_ ? target_ : nullptr; }
  explicit operator bool() const { return Get() != nullptr; }
  T* operator->() const { return &**this; }
  T& operator*() const {
    T* target = Get();
    if (target == nullptr) throw std::logic_error("an object was used that is missing or already destroyed");
    return *target;
  }
  // Handles with destroyed targets equal each other and the null handle, whatever they once
  // pointed at.
  bool operator==(const Handle& other) const { return Get() == other.Get(); }

 private:
  T* target_ = nullptr;
  std::shared_ptr<const bool> alive_;
};

}  // namespace penny
