#pragma once

namespace penny {

/// The stored counts of ads. A count that is set to one of its milestones logs it.
struct PlayerStats {
  static int InterWatched();
  static void SetInterWatched(int count);
  static int RVWatched();
  static void SetRVWatched(int count);
  static int RVClicked();
  static void SetRVClicked(int count);
};

}  // namespace penny
