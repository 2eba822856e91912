/*
 * Tracks whether an offer is open and which offer a requested video belongs to. A free pick and a
 * claimed reward both close the offer through `Pick`, so whichever comes first wins.
 */
#include "core/level/pick_gate.h"

#include <utility>

#include "platform/base/services.h"
#include "platform/scene/scenes.h"

namespace penny {

PickGate::PickGate() {
  Service<Scenes>().activeSceneChanged.Subscribe(this, [this] { open_ = false; });
}

void PickGate::Open() {
  // Only a new offer ages the request; opening one that is still open leaves its video valid.
  if (!open_ && video_ == Video::ForThisOffer) video_ = Video::ForEarlierOffer;
  open_ = true;
}

bool PickGate::Pick() { return std::exchange(open_, false); }

bool PickGate::RequestVideo() {
  if (open_) video_ = Video::ForThisOffer;
  return open_;
}

bool PickGate::Claim() {
  // The request is used up even if the claim fails. A late video is refused before `Pick` is
  // reached, so the current offer stays open.
  if (std::exchange(video_, Video::None) == Video::ForEarlierOffer || !Pick()) return false;
  claimed.Raise();
  return true;
}

}  // namespace penny
