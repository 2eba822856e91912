#pragma once

#include <cstdint>

namespace penny {

/// A small generator that gives the same numbers on every machine. Effects keep one of their own, so that what is
/// drawn never changes what the game decides.
class RandomStream {
 public:
  explicit RandomStream(uint64_t seed = 0) : state_(seed) {}

  /// In [0, 1).
  float Value();
  float Range(float low, float high) { return low + (high - low) * Value(); }
  /// Excludes `high`; an empty range gives `low`.
  int Range(int low, int high);

 private:
  uint64_t Next();

  uint64_t state_;
};

/// The game's random numbers, from the seed of the run.
struct Random {
  static float Value();
  static float Range(float low, float high);
  /// Excludes `high`; an empty range gives `low`.
  static int Range(int low, int high);
};

}  // namespace penny
