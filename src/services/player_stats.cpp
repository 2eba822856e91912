/*
 * Keeps three running counts of ads in the preferences store and reports their milestones to
 * analytics. The setters take the new total, not an increment, so counting one more means reading,
 * adding and setting back.
 */
#include "services/player_stats.h"

#include "platform/store/prefs.h"
#include "services/analytics_extension.h"

namespace penny {
namespace {

constexpr const char* kInterWatched = "_inter_watched";
constexpr const char* kRVWatched = "_rv_watched";
constexpr const char* kRVClicked = "_rv_clicked";

}  // namespace

int PlayerStats::InterWatched() { return Prefs::GetInt(kInterWatched); }

void PlayerStats::SetInterWatched(int count) {
  // The milestones match by equality, not as thresholds: going from 9 to 11 logs nothing, and
  // setting 10 twice logs twice.
  if (count == 10) AnalyticsExtension::Log10InterWatched();
  if (count == 25) AnalyticsExtension::Log25InterWatched();
  Prefs::SetInt(kInterWatched, count);
}

int PlayerStats::RVWatched() { return Prefs::GetInt(kRVWatched); }

void PlayerStats::SetRVWatched(int count) {
  if (count == 5) AnalyticsExtension::Log5RVWatched();
  if (count == 15) AnalyticsExtension::Log15RVWatched();
  Prefs::SetInt(kRVWatched, count);
}

int PlayerStats::RVClicked() { return Prefs::GetInt(kRVClicked); }

void PlayerStats::SetRVClicked(int count) {
  if (count == 5) AnalyticsExtension::Log5RVClicked();
  if (count == 15) AnalyticsExtension::Log15RVClicked();
  Prefs::SetInt(kRVClicked, count);
}

}  // namespace penny
