/*
 * Moves a node in hops along a straight line, or along a path of points. Both tweens read the
 * node's position inside the starter given to the Tweener, and the writer it returns turns
 * progress into a position. For a path, the starter prepares the line once, smoothing it if asked,
 * and each write then measures along it by distance, so unevenly spaced points do not change the
 * pace.
 */
#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "platform/tween/tween.h"

namespace penny::tween {
namespace {

/// Straight pieces to each stretch of a curved path.
constexpr int kResolution = 10;

std::vector<Vec3> Smoothed(const std::vector<Vec3>& points) {
  std::vector<Vec3> line;
  for (size_t i = 0; i + 1 < points.size(); ++i) {
    // The first and last stretches lack an outer neighbour, so the end point stands in for it.
    const Vec3 a = points[i == 0 ? 0 : i - 1];
    const Vec3 b = points[i];
    const Vec3 c = points[i + 1];
    const Vec3 d = points[std::min(i + 2, points.size() - 1)];
    for (int step = 0; step < kResolution; ++step) {
      const float t = static_cast<float>(step) / kResolution;
      // A Catmull-Rom cubic: t = 0 gives b and t = 1 would give c. Steps stop at 0.9 because the
      // next stretch adds c as its own start; the final point is added after the loop. Three
      // points thus make 21.
      line.push_back(b + 0.5F * t * (c - a + t * (2.F * a - 5.F * b + 4.F * c - d + t * (3.F * (b - c) + d - a))));
    }
  }
  line.push_back(points.back());
  return line;
}

/// The point `fraction` of the way along the line, by distance.
Vec3 Along(const std::vector<Vec3>& line, float fraction) {
  float length = 0;
  for (size_t i = 1; i < line.size(); ++i) length += glm::distance(line[i - 1], line[i]);
  float remaining = length * std::max(fraction, 0.F);
  // A fraction of 1 or more skips the walk and returns the last point exactly, free of rounding.
  // Repeated points are harmless: a stretch of zero length never passes the test below, so nothing
  // is divided by zero.
  for (size_t i = 1; i < line.size() && fraction < 1; ++i) {
    const float stretch = glm::distance(line[i - 1], line[i]);
    if (remaining < stretch) return Lerp(line[i - 1], line[i], remaining / stretch);
    remaining -= stretch;
  }
  return line.back();
}

}  // namespace

Tween& Jump(NodeArg target, Place to, float height, int jumps, Seconds duration) {
  const auto starter = [=](const Tween& tween) -> Tween::Writer {
    const Vec3 from = target->Position();
    return [=, end = tween.IsRelative() ? from + to.position : to.position](float progress) {
      const float hops = progress * static_cast<float>(std::max(jumps, 1));
      // How far the current hop has got. With 3 jumps at progress 0.5, hops is 1.5 and t is 0.5,
      // where 4 * t * (1 - t) is 1: the full height. At progress 1, t is 0, so the node lands on
      // end.
      const float t = hops - std::floor(hops);
      target->SetPosition(Lerp(from, end, progress) + Vec3(0, 4 * height * t * (1 - t), 0));
    };
  };
  return Service<Tweener>().Add(*target, duration, starter).Linear();
}

Tween& Path(NodeArg target, std::vector<Vec3> points, Seconds duration, PathShape shape) {
  return Service<Tweener>().Add(*target, duration, [=, points = std::move(points)](const Tween&) -> Tween::Writer {
    std::vector<Vec3> line = points;
    const Vec3 from = target->Position();
    // Starts the line at the node unless the points already do. This also ensures that Smoothed
    // and Along, which both call back(), never get an empty line.
    if (line.empty() || glm::distance(from, line.front()) > 1e-4F) line.insert(line.begin(), from);
    if (shape == PathShape::CatmullRom) line = Smoothed(line);
    return [target, line](float progress) { target->SetPosition(Along(line, progress)); };
  });
}

}  // namespace penny::tween
