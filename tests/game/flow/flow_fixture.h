#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "core/game_manager.h"
#include "harness/harness.h"
#include "platform/device/device.h"
#include "platform/sdk/social_events.h"
#include "platform/store/prefs.h"

namespace penny {

/// The real screens around a made-up series of 20 levels and one premium story. Every level has two scenes, with the
/// right pick in slot 0 and the wrong one in slot 1. Level 4 teases the story; levels 10 and 19 end a chapter.
class FlowGame : public Harness {
 public:
  /// Interstitials never load, to keep them out of the way.
  explicit FlowGame(const std::string& settings = "");

  /// The analytics events of this launch, as "Level Failed: 3 - 2".
  const std::vector<std::string>& Events() const { return events_.sent; }
  const std::vector<std::string>& OpenedLinks() const { return device_.opened; }

  /// Quits and starts again from the splash, up to the lobby.
  void Relaunch(Seconds later = 1min);
  /// As a returning player who has got as far as `unlocked`.
  void StartLevel(int level, int unlocked);
  /// Until the next change of scene is over.
  void RunThroughLoad();
  /// Up to the frame in which the win panel opens.
  void Win();
  /// Up to the frame in which the continue offer starts to open.
  void LoseSecondScene();

  static std::string TextOf(const std::string& name);
  static bool IsCrossPromotionShown();

 private:
  struct EventRecorder final : SocialEvents {
    void Initialize(Callback /*onComplete*/, std::function<void(bool)> /*onHideGame*/) override {}
    bool IsInitialized() const override { return true; }
    void ReportActivation() override {}
    void Send(const std::string& event, const EventParameters& parameters) override;
    std::vector<std::string> sent;
  };
  struct LinkRecorder final : DeviceBackEnd {
    void Open(const std::string& url) override { opened.push_back(url); }
    std::vector<std::string> opened;
  };

  void Observe();

  EventRecorder events_;
  LinkRecorder device_;
  Trackable listener_;
  int loadCount_ = 0;
};

}  // namespace penny
