#pragma once

#include <cstdint>
#include <vector>

#include "platform/base/event.h"
#include "platform/base/time.h"

namespace penny {

/// Delivers the offline SDKs' events as real ones arrive: in order, at the start of a later frame, in real time.
class SdkQueue final : public Trackable {
 public:
  SdkQueue();

  void Post(Callback delivery, Seconds delay = 0s);

 private:
  struct Posted {
    Callback delivery;
    int64_t frame = 0;
    double dueTime = 0;
  };

  void DeliverDue();

  std::vector<Posted> posted_;
};

}  // namespace penny
