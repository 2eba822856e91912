#pragma once

#include <string>
#include <vector>

#include "platform/offline/journal.h"
#include "platform/sdk/analytics_switch.h"
#include "platform/sdk/attribution.h"
#include "platform/sdk/social_events.h"

namespace penny {

/// Writes the app events to events.jsonl. It has no screens, so it never hides the game.
class OfflineSocialEvents final : public SocialEvents {
 public:
  void Initialize(Callback onComplete, std::function<void(bool isGameShown)> onHideGame) override;
  bool IsInitialized() const override { return initialized_; }
  void ReportActivation() override { Send("app_activated", {}); }
  void Send(const std::string& event, const EventParameters& parameters) override;

 private:
  Journal journal_{"events"};
  bool initialized_ = false;
};

/// Writes the milestones to attribution.jsonl, by name rather than by token.
class OfflineAttribution final : public Attribution {
 public:
  void Start(const Config& config) override;
  void Track(const std::string& eventToken) override;
  void ForgetMe() override;

 private:
  void Record(const std::string& event);

  Journal journal_{"attribution"};
  bool started_ = false;
  bool forgotten_ = false;
  std::vector<std::string> held_;
};

/// Notes the switch in analytics.jsonl; there is nothing more to collect.
class OfflineAnalyticsSwitch final : public AnalyticsSwitch {
 public:
  void SetCollectionEnabled(bool enabled) override { journal_.Append(enabled ? "collection_on" : "collection_off"); }

 private:
  Journal journal_{"analytics"};
};

}  // namespace penny
