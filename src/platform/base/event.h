#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/base/handle.h"

namespace penny {

using Callback = std::function<void()>;

/// A multicast event. Handlers run in the order they subscribed, and a subscription ends with its owner.
template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  void Subscribe(const Trackable* owner, Handler handler) {
    std::erase_if(subscriptions_, [](const auto& subscription) { return !subscription->owner; });
    subscriptions_.push_back(std::make_shared<Subscription>(owner, std::move(handler)));
  }

  void Unsubscribe(const Trackable* owner) {
    for (const auto& subscription : subscriptions_) {
      if (subscription->owner.Get() == owner) subscription->owner = {};
    }
  }

  void Clear() {
    for (const auto& subscription : subscriptions_) subscription->owner = {};
  }

  /// Makes `handler` the only one.
  void Replace(const Trackable* owner, Handler handler) {
    Clear();
    Subscribe(owner, std::move(handler));
  }

  void Raise(const Args&... args) const {
    // A copy, because handlers subscribe and unsubscribe.
    for (const auto& subscription : std::vector(subscriptions_)) {
      if (subscription->owner) subscription->handler(args...);
    }
  }

 private:
  struct Subscription {
    Subscription(const Trackable* owner, Handler handler) : owner(owner), handler(std::move(handler)) {}
    Handle<const Trackable> owner;
    Handler handler;
  };

  std::vector<std::shared_ptr<Subscription>> subscriptions_;
};

}  // namespace penny
