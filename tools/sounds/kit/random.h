#pragma once

#include <string_view>

namespace penny {

/// Each clip is seeded with its name, so editing one recipe leaves every other sound as it was.
void Reseed(std::string_view name);

double Random(double low, double high);

/// Drifts smoothly within [-1, 1], taking a new direction `rate` times a second.
class Drift {
 public:
  explicit Drift(double rate);

  /// Advances by one sample.
  double Next();

 private:
  double step_;
  double progress_ = 0;
  double from_ = Random(-1, 1);
  double to_ = Random(-1, 1);
};

}  // namespace penny
