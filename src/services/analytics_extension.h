#pragma once

#include <string>

namespace penny {

/// One operation for each analytics event. They read the level and the premium story from the game manager. Events for
/// the social SDK are dropped while it is not initialised; milestones also go to the attribution SDK.
struct AnalyticsExtension {
  static void LogLevelStarted();
  static void LogLevelCompleted();
  /// `subLevel` counts from 1.
  static void LogSubLevelCompleted(int subLevel);
  /// `subLevel` counts from 0.
  static void LogLevelFailed(int subLevel);
  /// `subLevel` counts from 0.
  static void LogLevelRetry(int subLevel);
  static void LogCurrecySpent(const std::string& item);

  static void LogRVClicked(const std::string& placementName);
  static void LogRVStarted(const std::string& placementName);
  static void LogRVComplete(const std::string& placementName);

  // Milestones
  static void Log10InterWatched();
  static void Log25InterWatched();
  static void Log5RVWatched();
  static void Log15RVWatched();
  static void Log5RVClicked();
  static void Log15RVClicked();
  /// Only 10 and 20 are milestones.
  static void LogLevelAchieved(int count);
  static void LogAllLevelsComplete();

  // Once for each installation
  static void LogD3Retained();
  static void LogD7Retained();
  static void LogExperimentGroup();
};

}  // namespace penny
