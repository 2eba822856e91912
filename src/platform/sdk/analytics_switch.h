#pragma once

namespace penny {

/// The analytics SDK, which gathers by itself and needs only switching on: `Service<AnalyticsSwitch>()`.
class AnalyticsSwitch {
 public:
  virtual ~AnalyticsSwitch() = default;

  virtual void SetCollectionEnabled(bool enabled) = 0;
};

}  // namespace penny
