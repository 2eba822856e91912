#pragma once

#include <string>

#include "platform/base/time.h"
#include "platform/sdk/ad_mediation.h"
#include "platform/sdk/sdk_keys.h"

// What docs/services.md lets a player or a tester set. A bad value throws a `ContentError` with its file, line and key.
namespace penny {

/// How one format of full-screen ad misbehaves.
struct AdFaults {
  /// So many of the first loads, and of the first showings, fail.
  int loadFailures = 0;
  int displayFailures = 0;
  /// Every load fails.
  bool noFill = false;
};

SdkKeys ReadSdkKeys();
/// `format` is "interstitial" or "rewarded".
AdFaults ReadAdFaults(const std::string& format);
ConsentDialogState ReadConsentDialogState();
Seconds ReadStartUpDelay();

}  // namespace penny
