#pragma once

#include <string>

#include "platform/scene/field.h"

namespace penny {

class Text;

/// Remote tuning: when the ad SDK is ready, its variables overwrite the game manager's tuning values. It outlives the
/// lobby, which on a first launch may be gone before then.
class Custom_Remote_AB_Test final : public Component {  // NOLINT(readability-identifier-naming)
 public:
  static inline Handle<Custom_Remote_AB_Test> instance;

  /// A line for each variable, with its value and where that came from.
  std::string debugLogString;

  void ApplyValues();
  /// For an int, a float or a string. A delivered value is cached for later launches; without one the cached value
  /// applies, or else `target` stays as it is. Text that is no number of the target's kind counts as 0.
  template <class T>
  void Mapvalue(const std::string& sourceString, T& target);

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnAdSdkInitialized() { ApplyValues(); }

  OptionalRef<Text> debugLabel_{this, "debug_label"};
};

}  // namespace penny
