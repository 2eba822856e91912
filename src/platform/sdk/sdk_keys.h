#pragma once

#include <map>
#include <string>

namespace penny {

/// What the services issued to this game: `Service<SdkKeys>()`. None of it belongs in a log.
struct SdkKeys {
  std::string adSdkKey;
  std::string bannerAdUnitId;
  std::string interstitialAdUnitId;
  std::string rewardedAdUnitId;
  std::string attributionAppToken;
  /// The attribution tokens, by the name of their milestone.
  std::map<std::string, std::string> eventTokens;
};

}  // namespace penny
