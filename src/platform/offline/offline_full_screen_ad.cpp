/*
 * Takes a house ad through three states: Load turns Empty into Loading, a queued FinishLoading
 * settles on Ready or Empty, and Show uses up Ready before it opens the ad screen. Outcomes end in
 * Report, which writes the journal first and then raises the event. Show and the screen's
 * callbacks get there through the SDK queue, so no listener runs inside them.
 */
#include "platform/offline/offline_full_screen_ad.h"

#include <fmt/core.h>

#include "platform/offline/house_ads.h"
#include "platform/offline/offline_settings.h"
#include "platform/offline/sdk_queue.h"

namespace penny {

void OfflineFullScreenAd::Load(const std::string& /*adUnitId*/) {
  // At most one FinishLoading is pending at a time, and a ready ad is kept.
  if (state_ != State::Empty) return;
  state_ = State::Loading;
  Service<SdkQueue>().Post([this] { FinishLoading(); });
}

void OfflineFullScreenAd::FinishLoading() {
  const AdFaults faults = ReadAdFaults(name_);
  // With loadFailures at 2 the counter goes 0, 1, 2: two loads fail and the third succeeds.
  if (faults.noFill || loadFailures_ < faults.loadFailures) {
    ++loadFailures_;
    state_ = State::Empty;
    Report(loadFailed, "load_failed");
  } else {
    state_ = State::Ready;
    Report(loaded, "loaded");
  }
}

void OfflineFullScreenAd::Show() {
  const bool wasReady = IsReady();
  // A showing that fails below still uses up the ad, so the next one needs a new Load.
  if (wasReady) state_ = State::Empty;

  AdScreen& screen = *HouseAds::Get().fullScreenAd;
  if (!wasReady || screen.IsOpen() || displayFailures_ < ReadAdFaults(name_).displayFailures) {
    ++displayFailures_;
    ReportLater(displayFailed, "display_failed");
    return;
  }

  ++timesShown_;
  ReportLater(displayed, "displayed");
  screen.Open(format_, {.onClick = [this] { ReportLater(clicked, "clicked"); },
                        .onEnd =
                            [this](bool rewardEarned) {
                              Service<SdkQueue>().Post([this, rewardEarned] { Finish(rewardEarned); });
                            }});
}

void OfflineFullScreenAd::Finish(bool rewardEarned) {
  // The screen goes only now, so that no tap and no timer of the game gets in ahead of the reward.
  HouseAds::Get().fullScreenAd->Close();
  // The reward goes first, so a listener to hidden already knows whether it came.
  if (rewardEarned) Report(rewardGranted, "reward_granted");
  Report(hidden, "hidden");
}

void OfflineFullScreenAd::Report(const Event<>& event, const std::string& name) const {
  HouseAds::Get().Record(name_, name);
  event.Raise();
}

void OfflineFullScreenAd::ReportLater(const Event<>& event, const std::string& name) const {
  // The event is held by reference and must outlive the delivery, as must this ad; the name is
  // copied.
  Service<SdkQueue>().Post([this, &event, name] { Report(event, name); });
}

std::string OfflineFullScreenAd::Status() const {
  return fmt::format("{}, showings: {}\nFailed loads: {}, failed showings: {}", IsReady() ? "ready" : "not ready",
                     timesShown_, loadFailures_, displayFailures_);
}

}  // namespace penny
