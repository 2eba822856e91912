#pragma once

#include "platform/base/event.h"

namespace penny {

/// Lets one pick through for each offer of choices, whether it comes from the bar, a scene object or a video's reward.
class PickGate : public Trackable {
 public:
  PickGate();

  /// A video's reward has become the pick.
  Event<> claimed;

  /// Choices are on offer. Loading a scene withdraws the offer.
  void Open();
  bool IsOpen() const { return open_; }

  /// A free choice was tapped. True if it is the offer's one pick.
  bool Pick();
  /// A rewarded choice was tapped. True if its video may be asked for; the offer stays open, as no reward may come.
  bool RequestVideo();
  /// A video's reward has arrived. True if it is the offer's one pick: not after another, nor for an earlier offer.
  bool Claim();

 private:
  enum class Video { None, ForThisOffer, ForEarlierOffer };

  bool open_ = false;
  Video video_ = Video::None;
};

}  // namespace penny
