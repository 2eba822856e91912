#pragma once

#include <functional>

#include "platform/scene/field.h"

namespace penny {

class Image;
class Text;

/// Plays a commercial over the whole screen, in real time, while the game behind it stands still.
class AdScreen final : public Component {
 public:
  enum class Format { Interstitial, RewardedVideo };
  struct Listener {
    Callback onClick;
    /// Called once; the screen stays up until it is closed.
    std::function<void(bool rewardEarned)> onEnd;
  };

  AdScreen();

  void Open(Format format, Listener listener);
  void Close();
  bool IsOpen() const { return node->IsActiveSelf(); }

 private:
  Sequence PlayInterstitial();
  Sequence PlayVideo();
  Sequence CountDown(Seconds length);
  void Click();
  void Dismiss() { End(false); }
  void End(bool rewardEarned);

  Refs<Node> commercials_{this, "commercials"};
  Ref<Node> closeButton_{this, "closeAd"};
  Ref<Node> countdown_{this, "countdown"};
  Ref<Image> countdownRing_{this, "countdownRing"};
  Ref<Text> countdownSeconds_{this, "countdownSeconds"};
  Ref<Node> rewardHint_{this, "rewardHint"};
  /// What the player gets for a click, there being no shop to go to.
  Ref<Node> clickReply_{this, "clickReply"};
  Listener listener_;
  size_t commercialsShown_ = 0;
};

}  // namespace penny
