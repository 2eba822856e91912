/*
 * Records social events and attribution milestones in journals. Social events are dropped until
 * initialization succeeds, whereas milestones tracked before `Start` are held and written after
 * it. A request to be forgotten stops the milestones, and a mark file carries it over to later
 * runs.
 */
#include "platform/offline/offline_analytics.h"

#include <algorithm>
#include <fstream>

#include "platform/base/services.h"
#include "platform/device/device.h"
#include "platform/offline/sdk_queue.h"
#include "platform/sdk/sdk_keys.h"
#include "platform/settings/settings.h"

namespace penny {
namespace {

/// A file rather than a preference, so that resetting the game does not take the request back.
constexpr const char* kForgottenMark = "attribution.forgotten";

}  // namespace

void OfflineSocialEvents::Initialize(Callback onComplete, std::function<void(bool)> /*onHideGame*/) {
  initialized_ = !Service<Settings>().Flag("social.startFails");
  Service<SdkQueue>().Post(std::move(onComplete));
}

void OfflineSocialEvents::Send(const std::string& event, const EventParameters& parameters) {
  if (initialized_) journal_.Append(event, parameters);
}

void OfflineAttribution::Start(const Config& /*config*/) {
  started_ = true;
  // Read before the first `Record`, so that a forgotten player's held events are dropped too.
  if (const auto mark = Device::DataFile(kForgottenMark); mark && std::ifstream(*mark)) forgotten_ = true;
  Record("session_started");
  // `started_` is already true, so these go to the journal, after "session_started", and are not
  // held again.
  for (const std::string& event : std::exchange(held_, {})) Record(event);
}

void OfflineAttribution::Track(const std::string& eventToken) {
  const auto& tokens = Service<SdkKeys>().eventTokens;
  // The map leads from milestone to token, so the name is searched for by value.
  const auto milestone = std::ranges::find_if(tokens, [&](const auto& entry) { return entry.second == eventToken; });
  Record(milestone != tokens.end() ? milestone->first : "unknown_token");
}

void OfflineAttribution::ForgetMe() {
  // Set first, so the request holds for this run even without a data folder or when the mark
  // cannot be written.
  forgotten_ = true;
  if (const auto mark = Device::DataFile(kForgottenMark)) {
    std::ofstream stream(*mark);
    stream << "While this file exists, no milestones are recorded.\n" << std::flush;
    if (!stream) Log::Warning("cannot write {}", *mark);
  }
  journal_.Erase();
}

void OfflineAttribution::Record(const std::string& event) {
  if (forgotten_) return;
  if (started_) {
    journal_.Append(event);
  } else {
    held_.push_back(event);
  }
}

}  // namespace penny
