#include "kit/random.h"

#include <cmath>
#include <random>

#include "kit/sound.h"

namespace penny {
namespace {

std::mt19937 generator;

}  // namespace

void Reseed(std::string_view name) {
  std::seed_seq seed(name.begin(), name.end());
  generator.seed(seed);
}

// The standard fixes the generator's output but not that of its distributions, so the scaling is done here.
double Random(double low, double high) { return low + (high - low) * generator() / std::mt19937::max(); }

Drift::Drift(double rate) : step_(rate / kSampleRate) {}

double Drift::Next() {
  progress_ += step_;
  if (progress_ >= 1) {
    progress_ -= 1;
    from_ = to_;
    to_ = Random(-1, 1);
  }
  return std::lerp(from_, to_, progress_ * progress_ * (3 - 2 * progress_));
}

}  // namespace penny
