/*
 * Holds each callback until a later frame has begun and its delay has passed in real time.
 */
#include "platform/offline/sdk_queue.h"

#include "platform/engine.h"

namespace penny {

SdkQueue::SdkQueue() {
  Service<FramePhases>().input.Subscribe(this, [this] { DeliverDue(); });
}

void SdkQueue::Post(Callback delivery, Seconds delay) {
  posted_.push_back({std::move(delivery), Time::Frame(), Time::RealNow() + delay.count()});
}

void SdkQueue::DeliverDue() {
  // Taken out first, because a delivery may post the next.
  for (Posted& posted : std::exchange(posted_, {})) {
    // Posted in frame 10 without delay, a callback runs in frame 11 at the earliest.
    if (posted.frame < Time::Frame() && posted.dueTime <= Time::RealNow() + kTimeTolerance) {
      posted.delivery();
    } else {
      posted_.push_back(std::move(posted));
    }
  }
}

}  // namespace penny
