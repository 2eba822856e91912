/*
 * Runs a commercial while the game's time and sound are suspended. `Open` suspends the game and
 * starts a sequence for the format; `End` reports the outcome to the listener, and `Close` hides
 * the screen and resumes the game.
 */
#include "platform/offline/ad_screen.h"

#include <cmath>

#include "platform/audio/audio_listener.h"
#include "platform/offline/house_ads.h"
#include "platform/render/text.h"
#include "platform/scene/registry.h"
#include "platform/ui/image.h"

namespace penny {
namespace {

constexpr Seconds kInterstitialWait = 2s;
constexpr Seconds kVideoLength = 5s;

void SuspendGame(bool suspended) {
  Time::SetSuspended(suspended);
  AudioListener::SetSuspended(suspended);
}

}  // namespace

REGISTER_COMPONENT(AdScreen);

AdScreen::AdScreen() {
  Expose("Click", &AdScreen::Click);
  Expose("Dismiss", &AdScreen::Dismiss);
}

void AdScreen::Open(Format format, Listener listener) {
  const bool isVideo = format == Format::RewardedVideo;
  listener_ = std::move(listener);
  SuspendGame(true);

  ShowInTurn(commercials_, commercialsShown_++);
  // A video can be dismissed from the start, without the reward. An interstitial gets its button
  // after the countdown.
  closeButton_->SetActive(isVideo);
  rewardHint_->SetActive(isVideo);
  countdown_->SetActive(true);
  clickReply_->SetActive(false);
  node->SetActive(true);
  Start(isVideo ? &AdScreen::PlayVideo : &AdScreen::PlayInterstitial);
}

void AdScreen::Close() {
  node->SetActive(false);
  SuspendGame(false);
}

Sequence AdScreen::PlayInterstitial() {
  co_await CountDown(kInterstitialWait);
  countdown_->SetActive(false);
  closeButton_->SetActive(true);
}

Sequence AdScreen::PlayVideo() {
  co_await CountDown(kVideoLength);
  End(true);
}

Sequence AdScreen::CountDown(Seconds length) {
  // Measured in real time, since the game's own time is suspended.
  const double end = Time::RealNow() + length.count();
  const auto secondsLeft = [end] { return end - Time::RealNow() - kTimeTolerance; };
  while (secondsLeft() > 0) {
    // With 4.2 of 5 seconds left the ring is 0.84 full and the label says 5. Rounding up makes 1
    // the last number shown.
    countdownRing_->fillAmount = static_cast<float>(secondsLeft()) / length.count();
    countdownSeconds_->text = std::to_string(static_cast<int>(std::ceil(secondsLeft())));
    co_await NextFrame{};
  }
}

void AdScreen::Click() {
  clickReply_->SetActive(true);
  if (listener_.onClick) listener_.onClick();
}

void AdScreen::End(bool rewardEarned) {
  // Emptied before the call, so a second `End` reports nothing, and a listener set by the handler
  // through `Open` is not wiped.
  const Listener listener = std::exchange(listener_, {});
  if (listener.onEnd) listener.onEnd(rewardEarned);
}

}  // namespace penny
