#pragma once

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <vector>

namespace penny {

/// A value that moves through evenly spaced points in the course of a sound: `440` stays, `{0, 1, 0}` swells and dies.
class Curve {
 public:
  Curve(double constant) : points_{constant} {}
  Curve(std::initializer_list<double> points) : points_(points) {}

  /// `progress` runs from 0 to 1; outside that, the ends hold.
  double At(double progress) const {
    const size_t last = points_.size() - 1;
    const double position = std::clamp(progress, 0.0, 1.0) * last;
    const auto index = static_cast<size_t>(position);
    return std::lerp(points_[index], points_[std::min(index + 1, last)], position - index);
  }

 private:
  std::vector<double> points_;
};

}  // namespace penny
