#pragma once

#include <string>

#include "platform/offline/ad_screen.h"
#include "platform/sdk/ad_mediation.h"

namespace penny {

/// Serves house ads in one format, and fails as the settings tell it to.
class OfflineFullScreenAd final : public FullScreenAd {
 public:
  /// `name` is the format's section of the settings, and its name in the journal.
  OfflineFullScreenAd(AdScreen::Format format, std::string name) : format_(format), name_(std::move(name)) {}

  void Load(const std::string& adUnitId) override;
  bool IsReady() const override { return state_ == State::Ready; }
  void Show() override;

  /// For the debugger page.
  std::string Status() const;

 private:
  enum class State { Empty, Loading, Ready };

  void FinishLoading();
  void Finish(bool rewardEarned);
  /// Notes the event in the journal, and raises it.
  void Report(const Event<>& event, const std::string& name) const;
  void ReportLater(const Event<>& event, const std::string& name) const;

  AdScreen::Format format_;
  std::string name_;
  State state_ = State::Empty;
  int loadFailures_ = 0;
  int displayFailures_ = 0;
  int timesShown_ = 0;
};

}  // namespace penny
