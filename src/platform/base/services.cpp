#include "platform/base/services.h"

#include <algorithm>

namespace penny {

Services::Services() {
  if (current_ != nullptr) throw std::logic_error("only one engine can run at a time");
  current_ = this;
}

Services::~Services() {
  // Newest first, so that a service outlives those that were built on it.
  while (!owned_.empty()) {
    const std::shared_ptr<void> service = std::move(owned_.back());
    owned_.pop_back();
    std::ranges::replace(slots_, service.get(), nullptr);
  }
  current_ = nullptr;
}

}  // namespace penny
