#pragma once

#include <memory>

#include "platform/device/device.h"

namespace penny {

/// The desktop's language and browser, and the first rumble device if there is one.
class SdlDevice final : public DeviceBackEnd {
 public:
  SdlDevice();
  ~SdlDevice() override;

  void Open(const std::string& url) override;
  void Vibrate(HapticPattern pattern) override;

 private:
  class Rumbler;
  std::unique_ptr<Rumbler> rumbler_;
};

}  // namespace penny
