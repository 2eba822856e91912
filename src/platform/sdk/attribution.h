#pragma once

#include <string>

#include "platform/base/log.h"

namespace penny {

/// The SDK that ties a player's milestones to the campaign that brought them: `Service<Attribution>()`.
class Attribution {
 public:
  enum class Environment { Sandbox, Production };
  struct Config {
    std::string appToken;
    Environment environment = Environment::Sandbox;
    LogLevel logLevel = LogLevel::Error;
    bool sendInBackground = false;
  };

  virtual ~Attribution() = default;

  virtual void Start(const Config& config) = 0;
  /// Events from before the start are held until then.
  virtual void Track(const std::string& eventToken) = 0;
  /// Erases what was recorded about this player, and ends the recording for good.
  virtual void ForgetMe() = 0;
};

}  // namespace penny
