/*
 * Turns game moments into named events with a level attached. Ordinary events go through Send to
 * the social SDK alone, and milestones go to the attribution SDK first. Inside a premium story
 * most events carry a label such as "14P1" in place of the level number, worked out from the game
 * manager at the time of the call. Events meant to go out once leave a mark in the preferences.
 */
#include "services/analytics_extension.h"

#include <fmt/core.h>

#include <optional>

#include "core/game_manager.h"
#include "core/level/sub_level.h"
#include "platform/sdk/attribution.h"
#include "platform/sdk/sdk_keys.h"
#include "platform/sdk/social_events.h"
#include "platform/store/prefs.h"

namespace penny {
namespace {

int Level() { return GameManager::AllLevelsComplete() ? GameManager::LevelProgress() : GameManager::CurrentLevel(); }

/// "14P1" in the first scene of a premium story, given 14; nothing in any other scene.
std::optional<std::string> PremiumLevel(int level) {
  const SubLevel* scene = GameManager::CurrentLevelObject();
  if (scene == nullptr || !scene->isVipLevel) return std::nullopt;
  // There is no story when its scene was started from the command line.
  const VIPLevel* story = GameManager::Instance->currentVIPLevel;
  // Scenes count from 0 in the story and from 1 in the label: level 14 with currentScene 2 gives
  // "14P3".
  return fmt::format("{}P{}", level, story != nullptr ? story->currentScene + 1 : 1);
}

/// During a premium story the current level is already the one after the level that led to it.
std::optional<std::string> PremiumLevel() { return PremiumLevel(Level() - 1); }

// The value is text such as "14P1" within a premium story and a plain number elsewhere.
EventValue OrLevel(const std::optional<std::string>& premium) { return premium ? EventValue(*premium) : Level(); }

void Send(const std::string& event, const EventParameters& parameters = {}) {
  if (auto& social = Service<SocialEvents>(); social.IsInitialized()) social.Send(event, parameters);
}

// Takes two numbers because callers may count differently in a premium story. Level 15 with
// subLevel 3 gives "15 - 3"; in a story, "14P1" with premiumSubLevel 2 gives "14P1 - 2".
void SendSubLevel(const std::string& event, int subLevel, int premiumSubLevel) {
  const auto premium = PremiumLevel();
  Send(event, {{"Level", premium ? fmt::format("{} - {}", *premium, premiumSubLevel)
                                 : fmt::format("{} - {}", Level(), subLevel)}});
}

void SendVideo(const std::string& event, const std::string& placementName) {
  Send(event, {{"level", OrLevel(PremiumLevel())}, {"placement_name", placementName}});
}

void SendMilestone(const std::string& event) {
  // The event's name is also the key of its token, so the two must be renamed together. This call
  // does not depend on the social SDK being initialised.
  Service<Attribution>().Track(Service<SdkKeys>().eventTokens.at(event));
  Send(event);
}

/// True the first time on this installation.
bool ClaimOnce(const std::string& key) {
  // The mark is set before anything is sent, so an event that is then dropped is not tried again.
  if (Prefs::HasKey(key)) return false;
  Prefs::SetInt(key, 1);
  return true;
}

void SendMilestoneOnce(const std::string& event) {
  // The event's name serves as the preference key; under a new name it would go out once more on
  // existing installations.
  if (ClaimOnce(event)) SendMilestone(event);
}

}  // namespace

void AnalyticsExtension::LogLevelStarted() { Send("Level Started", {{"Level", Level()}}); }
void AnalyticsExtension::LogLevelCompleted() { Send("Level Completed", {{"Level", Level()}}); }
// Shares its name with the event for a whole level. They differ in the value: "15 - 3" here, the
// number 15 there.
void AnalyticsExtension::LogSubLevelCompleted(int subLevel) { SendSubLevel("Level Completed", subLevel, subLevel); }
// An ordinary level is reported counting from 1, a premium one with the number as it came:
// subLevel 2 ends in "- 3" or in "- 2".
void AnalyticsExtension::LogLevelFailed(int subLevel) { SendSubLevel("Level Failed", subLevel + 1, subLevel); }
void AnalyticsExtension::LogLevelRetry(int subLevel) { SendSubLevel("Level Retry", subLevel + 1, subLevel); }

void AnalyticsExtension::LogCurrecySpent(const std::string& item) {
  // Uses the level without the step back that the video events take: at Level() 15 a first premium
  // scene is "15P1" here and "14P1" there.
  Send("currency_spent", {{"level", OrLevel(PremiumLevel(Level()))}, {"item", item}});
}

void AnalyticsExtension::LogRVClicked(const std::string& placementName) { SendVideo("rv_click", placementName); }
void AnalyticsExtension::LogRVStarted(const std::string& placementName) { SendVideo("rv_start", placementName); }
void AnalyticsExtension::LogRVComplete(const std::string& placementName) { SendVideo("rv_complete", placementName); }

// Nothing here stops repeats: these milestones go out on each call, so the caller has to pick the
// moment.
void AnalyticsExtension::Log10InterWatched() { SendMilestone("watch_inter_10"); }
void AnalyticsExtension::Log25InterWatched() { SendMilestone("watch_inter_25"); }
void AnalyticsExtension::Log5RVWatched() { SendMilestone("watch_rewarded_5"); }
void AnalyticsExtension::Log15RVWatched() { SendMilestone("watch_rewarded_15"); }
void AnalyticsExtension::Log5RVClicked() { SendMilestone("click_reward_5"); }
void AnalyticsExtension::Log15RVClicked() { SendMilestone("click_reward_15"); }
void AnalyticsExtension::LogAllLevelsComplete() { SendMilestone("completed_all_levels"); }

void AnalyticsExtension::LogLevelAchieved(int count) {
  if (count == 10 || count == 20) SendMilestone(fmt::format("level_achieved_{}", count));
}

void AnalyticsExtension::LogD3Retained() { SendMilestoneOnce("d3_retained"); }
void AnalyticsExtension::LogD7Retained() { SendMilestoneOnce("d7_retained"); }

void AnalyticsExtension::LogExperimentGroup() {
  const std::string& group = GameManager::Tuning().AB_experiment_group;
  // The claim comes last, so that it is not used up while the SDK is not ready or the group is
  // still empty.
  if (Service<SocialEvents>().IsInitialized() && !group.empty() && ClaimOnce("level_experiment_group_set")) {
    Send("ab_experiment_group", {{"ab_experiment_group", group}});
  }
}

}  // namespace penny
