/*
 * Forwards requests to the `DeviceBackEnd` service, holding back addresses that fail a check and
 * vibrations while haptics are off. The haptics switch is a service too, so it belongs to the
 * current set of services and is not saved here.
 */
#include "platform/device/device.h"

#include <algorithm>

#include "platform/base/log.h"
#include "platform/base/services.h"

namespace penny {
namespace {

struct HapticsSwitch {
  bool on = true;
};

bool IsSafeAddress(const std::string& url) {
  const bool knownScheme = url.starts_with("http://") || url.starts_with("https://") || url.starts_with("market://");
  // Spaces, control characters and DEL are refused anywhere in the address. Reading the bytes as
  // unsigned keeps those of UTF-8 letters from counting as negative, and so as control characters.
  return knownScheme && std::ranges::none_of(url, [](unsigned char letter) { return letter <= ' ' || letter == 0x7f; });
}

}  // namespace

Language Device::SystemLanguage() { return Service<DeviceBackEnd>().language; }

void Device::OpenURL(const std::string& url) {
  if (IsSafeAddress(url)) {
    Service<DeviceBackEnd>().Open(url);
  } else {
    Log::Warning("'{}' is not opened: it is no http, https or market address", url);
  }
}

std::optional<std::string> Device::DataFile(const std::string& file) {
  const auto& folder = Service<DeviceBackEnd>().dataFolder;
  return folder ? std::optional(*folder + "/" + file) : std::nullopt;
}

void Haptics::Play(HapticPattern pattern) {
  if (IsEnabled()) Service<DeviceBackEnd>().Vibrate(pattern);
}

void Haptics::SetEnabled(bool enabled) { Service<HapticsSwitch>().on = enabled; }
bool Haptics::IsEnabled() { return Service<HapticsSwitch>().on; }

}  // namespace penny
