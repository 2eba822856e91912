#pragma once

#include <string>

#include "platform/scene/component.h"

namespace penny {

/// Starts the cross-promotion plug-in, the social SDK and the attribution SDK, once for the whole run.
class SdkManager final : public Component {
 public:
  static inline Handle<SdkManager> Instance;  // NOLINT(readability-identifier-naming)

 private:
  void OnCreate() override;

  static void InitSocial();
  static void InitAttribution(const std::string& attributionAppToken);
  static void InitCallback();
  static void OnHideGame(bool isGameShown);
};

}  // namespace penny
