#pragma once

#include <string>

namespace penny {

struct LaunchOptions {
  /// Empty for the user's own.
  std::string dataFolder;
  /// Empty for the splash.
  std::string scene;
};

/// Runs the game on the real back ends until its window is closed, and returns the exit status. Throws only when
/// there is no data folder to log the fault in.
int Play(const LaunchOptions& options);

}  // namespace penny
