#pragma once

#include <optional>
#include <span>

#include "platform/base/math.h"

namespace penny {

/// The length of a tail at rest, in screen pixels.
inline constexpr float kTailLength = 56;

/// What a balloon needs to find its place. Screen pixels, y up.
struct BalloonRequest {
  /// Where the tail should touch: just above the speaker's head, or, for a voice out of sight, the way to it.
  Vec2 speaker;
  /// The speaker's face, which the balloon keeps clear of while it is in view.
  Box face;
  Vec2 size;
  /// The tail keeps its length and points out of the view, rather than reaching the speaker.
  bool isOffView = false;
  /// Where the balloon stood in the last frame, so that it does not hop from side to side.
  std::optional<Vec2> lastCenter;
};

struct BalloonPlacement {
  Box balloon;
  /// On the balloon's edge.
  Vec2 tailRoot;
  Vec2 tailTip;
  /// Outwards from the edge that the tail leaves.
  Vec2 edgeNormal;
};

/// Above the speaker, where there is room; else beside or below them. It stays inside `room`, clear of the balloons
/// already `taken` and of the `faces` of other speakers, and leans its tail towards its own.
BalloonPlacement PlaceBalloon(const BalloonRequest& request, const Box& room, std::span<const Box> taken,
                              std::span<const Box> faces);

}  // namespace penny
