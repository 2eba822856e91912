#pragma once

#include "kit/sound.h"

namespace penny {

/// A state-variable filter, which stays stable however fast its frequency is swept.
class Filter {
 public:
  struct Output {
    double low, band, high;
  };

  Output Next(double sample, double frequency, double q) {
    const double gain = std::tan(kTau / 2 * frequency / kSampleRate);
    const double band = (bandState_ + gain * (sample - lowState_)) / (1 + gain * (gain + 1 / q));
    const double low = lowState_ + gain * band;
    bandState_ = 2 * band - bandState_;
    lowState_ = 2 * low - lowState_;
    return {low, band / q, sample - band / q - low};
  }

 private:
  double bandState_ = 0;
  double lowState_ = 0;
};

}  // namespace penny
