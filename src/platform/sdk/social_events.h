#pragma once

#include <functional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "platform/base/event.h"

namespace penny {

using EventValue = std::variant<int, std::string>;
using EventParameters = std::vector<std::pair<std::string, EventValue>>;

/// The SDK that takes named app events: `Service<SocialEvents>()`.
class SocialEvents {
 public:
  virtual ~SocialEvents() = default;

  /// `onComplete` runs whether or not the start succeeded. `onHideGame` tells when the SDK covers and uncovers the
  /// game.
  virtual void Initialize(Callback onComplete, std::function<void(bool isGameShown)> onHideGame) = 0;
  virtual bool IsInitialized() const = 0;
  virtual void ReportActivation() = 0;
  virtual void Send(const std::string& event, const EventParameters& parameters) = 0;
};

}  // namespace penny
