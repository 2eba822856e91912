#include <cmath>
#include <glm/common.hpp>

#include "platform/base/time.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/scene/registry.h"

namespace penny {
namespace {

/// In step with the pulse of a choice.
constexpr double kSecondsPerTap = 0.8;
constexpr float kHandScale = 0.8F;
constexpr float kTiltDegrees = 28;
/// How far the fingertip stays from its target, so as not to hide it, and how much further it draws back.
constexpr float kNearestGap = 26;
constexpr float kDrawBack = 36;
/// The part of the screen that the hand keeps to: clear of the edges, the progress display and the banner.
constexpr Box kRoom{{-520, -820}, {520, 750}};
/// From the target to the far side of the drawn-back hand.
constexpr Vec2 kReach{200, 220};

}  // namespace

/// A hand that taps at its node. It has the same size whatever the camera and the node's parents do, and it reaches in
/// from whichever side has room for it.
class PointingHand final : public Renderer {
  Field<Art> hand{this, "hand"};
  Field<Art> ring{this, "ring"};

  void Draw(Painter& painter) override {
    // While its scene loads there is no camera to ask yet.
    if (!node->IsActive()) return;
    const Affine toScreen = Camera::Main().WorldToScreen() * node->ToWorld();
    const Vec2 target = glm::clamp(toScreen.origin, kRoom.min, kRoom.max);
    const Affine atTarget = Affine::Scaling(Vec2(kPixelsPerUnit)) * toScreen.Inverse() * Affine::Translation(target);

    const auto phase = static_cast<float>(std::fmod(Time::Now() / kSecondsPerTap, 1));
    painter.Draw(ring, atTarget * Affine::Scaling(Vec2(0.4F + phase)), {1, 1, 1, 0.8F * (1 - phase)});

    const Vec2 side{target.x + kReach.x > kRoom.max.x ? -1 : 1, target.y - kReach.y < kRoom.min.y ? -1 : 1};
    const float gap = kNearestGap + kDrawBack * std::sin(phase * kPi);
    const Affine pose =
        Affine::Rotation(kTiltDegrees) * Affine::Translation({0, -gap}) * Affine::Scaling(Vec2(kHandScale));
    painter.Draw(hand, atTarget * Affine::Scaling(side) * pose, colors::kWhite);
  }
};

REGISTER_COMPONENT(PointingHand);

}  // namespace penny
