#include "core/level/balloon_layout.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <limits>
#include <utility>
#include <vector>

#include "platform/render/polygon.h"

namespace penny {
namespace {

/// How near a corner of the balloon its tail may leave.
constexpr float kTailInset = 72;
constexpr float kShortestTail = 40;
/// A tail longer than this is harder to follow; beyond the longest it points at its speaker without reaching them.
constexpr float kLongTail = 2 * kTailLength;
constexpr float kLongestTail = 320;
/// How far a tail leans from straight out of its edge, at most.
constexpr float kSteepestLean = Radians(55);
/// Kept clear between two balloons.
constexpr float kGap = 18;
/// Between a balloon beside its speaker and their face.
constexpr float kBesideGap = 12;

// What a placement costs, in pixels of moving a balloon from where it would best stand.
constexpr float kBesideCost = 90;
constexpr float kBelowCost = 320;
constexpr float kCoveringItsSpeaker = 6000;
constexpr float kOverlappingABalloon = 4000;
constexpr float kCoveringItsSpeakersFace = 2000;
constexpr float kCoveringAFace = 600;
/// It passes behind the balloon, which still reads, but the eye loses it.
constexpr float kTailThroughABalloon = 700;
constexpr float kTailAcrossAFace = 700;
constexpr float kPerLeanBeyondSteepest = 600;  // a radian
constexpr float kPerLean = 25;                 // a radian
constexpr float kPerLongPixel = 1.2F;
constexpr float kPerUnreachedPixel = 3;
constexpr float kPerPixelFromLastFrame = 0.6F;
/// Sliding along the edge that the tail leaves costs less than moving away from the speaker.
constexpr float kSlidingCost = 0.35F;

Box Grown(const Box& box, float margin) { return {box.min - margin, box.max + margin}; }
Box BoxAround(Vec2 center, Vec2 half) { return {center - half, center + half}; }

Vec2 ClampInto(Vec2 center, Vec2 half, const Box& room) {
  const Vec2 low = room.min + half;
  const Vec2 high = room.max - half;
  return {low.x <= high.x ? std::clamp(center.x, low.x, high.x) : room.Center().x,
          low.y <= high.y ? std::clamp(center.y, low.y, high.y) : room.Center().y};
}

/// Whether the segment from `a` to `b` passes through `box`.
bool Crosses(Vec2 a, Vec2 b, const Box& box) {
  float enter = 0;
  float leave = 1;
  for (int axis = 0; axis < 2; ++axis) {
    const float delta = b[axis] - a[axis];
    if (std::abs(delta) < 1e-6F) {
      if (a[axis] < box.min[axis] || a[axis] > box.max[axis]) return false;
      continue;
    }
    float near = (box.min[axis] - a[axis]) / delta;
    float far = (box.max[axis] - a[axis]) / delta;
    if (near > far) std::swap(near, far);
    enter = std::max(enter, near);
    leave = std::min(leave, far);
    if (enter > leave) return false;
  }
  return true;
}

struct Tail {
  Vec2 root, tip, normal;
  float cost = std::numeric_limits<float>::max();
};

/// The tail from one edge of `balloon`, leant towards the speaker as far as it may.
Tail TailFrom(const Box& balloon, Vec2 normal, const BalloonRequest& request) {
  const int along = normal.x != 0 ? 1 : 0;
  const int across = 1 - along;
  const float inset = std::min(kTailInset, balloon.Size()[along] / 2);
  Vec2 root;
  root[along] = std::clamp(request.speaker[along], balloon.min[along] + inset, balloon.max[along] - inset);
  root[across] = normal[across] > 0 ? balloon.max[across] : balloon.min[across];

  const Vec2 toSpeaker = request.speaker - root;
  const float distance = Length(toSpeaker);
  Vec2 direction = distance > 0 ? toSpeaker / distance : normal;
  const float lean = std::acos(std::clamp(glm::dot(direction, normal), -1.F, 1.F));
  Tail tail{root, {}, normal, kPerLean * std::min(lean, kSteepestLean)};
  if (lean > kSteepestLean) {
    Vec2 sideways = direction - normal * glm::dot(direction, normal);
    sideways = Length(sideways) > 1e-6F ? glm::normalize(sideways) : Vec2(-normal.y, normal.x);
    direction = normal * std::cos(kSteepestLean) + sideways * std::sin(kSteepestLean);
    tail.cost += kPerLeanBeyondSteepest * (lean - kSteepestLean);
  }
  float length = kTailLength;
  if (!request.isOffView) {
    length = std::clamp(distance, kShortestTail, kLongestTail);
    tail.cost += kPerLongPixel * std::clamp(distance - kLongTail, 0.F, kLongestTail - kLongTail) +
                 kPerUnreachedPixel * std::max(distance - kLongestTail, 0.F);
  }
  tail.tip = root + direction * length;
  return tail;
}

/// From whichever edge the speaker lies beyond, the one whose tail leans least.
Tail TailOf(const Box& balloon, const BalloonRequest& request) {
  const Vec2 speaker = request.speaker;
  const std::pair<Vec2, float> edges[] = {{{0, -1}, balloon.min.y - speaker.y},
                                          {{0, 1}, speaker.y - balloon.max.y},
                                          {{-1, 0}, balloon.min.x - speaker.x},
                                          {{1, 0}, speaker.x - balloon.max.x}};
  Tail best;
  for (const auto& [normal, gap] : edges) {
    if (gap <= 0) continue;
    if (Tail tail = TailFrom(balloon, normal, request); tail.cost < best.cost) best = tail;
  }
  if (best.cost == std::numeric_limits<float>::max()) {
    // The balloon covers the speaker; such a place is never chosen while there is another.
    best = TailFrom(balloon, {0, -1}, request);
    best.cost += kCoveringItsSpeaker;
  }
  return best;
}

/// Where a balloon would best stand on one side of its speaker, and what that side costs.
struct Side {
  Vec2 ideal;
  float cost = 0;
  /// Beside the speaker it slides up and down; above or below, sideways.
  bool isBeside = false;

  float CostAt(Vec2 center) const {
    const Vec2 moved = glm::abs(center - ideal);
    return cost + (isBeside ? moved.x + kSlidingCost * moved.y : kSlidingCost * moved.x + moved.y);
  }
};

}  // namespace

BalloonPlacement PlaceBalloon(const BalloonRequest& request, const Box& room, std::span<const Box> taken,
                              std::span<const Box> faces) {
  const Vec2 half = request.size / 2.F;
  const Vec2 speaker = request.speaker;
  const Box face = request.face;
  const Box beside{{std::min(face.min.x, speaker.x - kTailLength) - kBesideGap, 0},
                   {std::max(face.max.x, speaker.x + kTailLength) + kBesideGap, 0}};
  // By the edge that the tail leaves: the balloon above its speaker, to their right, to their left, below them.
  Side sides[] = {{{speaker.x, speaker.y + kTailLength + half.y}, 0, false},
                  {{beside.max.x + half.x, speaker.y}, kBesideCost, true},
                  {{beside.min.x - half.x, speaker.y}, kBesideCost, true},
                  {{speaker.x, speaker.y - kTailLength - half.y}, kBelowCost, false}};
  if (request.isOffView) {
    // As near the way to the speaker as it may go, sliding along that side of the view.
    const bool isOffTheSide = speaker.x < room.min.x || speaker.x > room.max.x;
    std::ranges::fill(sides, Side{speaker, 0, isOffTheSide});
  }
  auto sideOf = [&](Vec2 normal) -> const Side& {
    return normal.y < 0 ? sides[0] : normal.x < 0 ? sides[1] : normal.x > 0 ? sides[2] : sides[3];
  };

  std::vector<Vec2> candidates;
  auto add = [&](Vec2 center) { candidates.push_back(ClampInto(center, half, room)); };
  for (const Side& side : sides) add(side.ideal);

  // A later balloon steps aside from those already up, and from faces: past one, and then past another balloon for a
  // third speaker.
  std::vector<Box> inTheWay(taken.begin(), taken.end());
  inTheWay.insert(inTheWay.end(), faces.begin(), faces.end());
  size_t from = 0;
  for (int round = 0; round < 2; ++round) {
    const size_t count = candidates.size();
    for (size_t i = std::exchange(from, count); i < count; ++i) {
      const Vec2 at = candidates[i];
      for (const Box& other : round == 0 ? std::span<const Box>(inTheWay) : taken) {
        const Box clear = Grown(other, kGap);
        if (!Overlap(BoxAround(at, half), clear)) continue;
        add({at.x, clear.max.y + half.y});
        add({at.x, clear.min.y - half.y});
        add({clear.max.x + half.x, at.y});
        add({clear.min.x - half.x, at.y});
      }
    }
  }

  // Slid along, so that the tail leaves from as near an end of its edge as it may and runs straight to the speaker.
  const size_t unslid = candidates.size();
  for (size_t i = 0; i < unslid; ++i) {
    for (int along = 0; along < 2; ++along) {
      for (const float end : {-1.F, 1.F}) {
        Vec2 slid = candidates[i];
        slid[along] = speaker[along] + end * std::max(half[along] - kTailInset, 0.F);
        add(slid);
      }
    }
  }

  // Many steps lead to the same place, against the same edge of the room.
  std::ranges::sort(candidates, [](Vec2 a, Vec2 b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
  candidates.erase(std::unique(candidates.begin(), candidates.end()), candidates.end());

  BalloonPlacement best{};
  float bestCost = std::numeric_limits<float>::max();
  for (const Vec2 center : candidates) {
    const Box balloon = BoxAround(center, half);
    const Tail tail = TailOf(balloon, request);
    float cost = sideOf(tail.normal).CostAt(center) + tail.cost;
    if (!request.isOffView && Overlap(balloon, face)) cost += kCoveringItsSpeakersFace;
    if (!request.isOffView && Crosses(tail.root, tail.tip, Grown(face, -kGap))) cost += kTailAcrossAFace;
    for (const Box& other : taken) {
      if (Overlap(balloon, Grown(other, kGap))) {
        const Box shared = Intersection(balloon, Grown(other, kGap));
        cost += kOverlappingABalloon + shared.Size().x * shared.Size().y / 100;
      }
      if (Crosses(tail.root, tail.tip, other)) cost += kTailThroughABalloon;
    }
    for (const Box& other : faces) {
      if (Overlap(balloon, other)) cost += kCoveringAFace;
      if (Crosses(tail.root, tail.tip, Grown(other, -kGap))) cost += kTailAcrossAFace;
    }
    if (request.lastCenter) cost += kPerPixelFromLastFrame * Length(center - *request.lastCenter);
    if (cost < bestCost) {
      bestCost = cost;
      best = {balloon, tail.root, tail.tip, tail.normal};
    }
  }
  return best;
}

}  // namespace penny
