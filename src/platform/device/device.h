#pragma once

#include <optional>
#include <string>

#include "platform/device/language.h"

namespace penny {

struct Device {
  static Language SystemLanguage();
  /// Hands an http, https or market address to the system. Anything else is refused, with a warning in the log.
  static void OpenURL(const std::string& url);
  /// The path of `file` in the player's data folder. A headless run has no such folder.
  static std::optional<std::string> DataFile(const std::string& file);
};

enum class HapticPattern { Selection, LightImpact, MediumImpact };

struct Haptics {
  /// Does nothing while haptics are off.
  static void Play(HapticPattern pattern);
  static void SetEnabled(bool enabled);
  static bool IsEnabled();
};

/// The machine behind `Device` and `Haptics`. This one speaks English and does nothing.
class DeviceBackEnd {
 public:
  virtual ~DeviceBackEnd() = default;
  virtual void Open(const std::string& /*url*/) {}
  virtual void Vibrate(HapticPattern /*pattern*/) {}

  Language language = Language::English;
  std::optional<std::string> dataFolder;
};

}  // namespace penny
