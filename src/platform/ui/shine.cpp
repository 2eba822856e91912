/*
 * Draws two leaning stripes of light, cut to a rounded rectangle. Each call of Draw finds the
 * place in the sweep from the clock alone, turns the outline so that the stripes stand upright,
 * clips it against each stripe's box, and turns the result back while painting.
 */
#include "platform/ui/shine.h"

#include <algorithm>
#include <cmath>

#include "platform/render/picture.h"
#include "platform/render/polygon.h"
#include "platform/scene/registry.h"
#include "platform/ui/rect.h"

namespace penny {
namespace {

constexpr float kSweepSeconds = 0.7F;
constexpr double kPeriodSeconds = 2;
constexpr float kLeanDegrees = -22;
constexpr Color kLight{1, 1, 1, 0.55F};

/// A broad stripe and a thin one behind it: pixels back from the streak's leading edge.
constexpr std::array<Vec2, 2> kStripes{{{0, 54}, {68, 86}}};

std::vector<Vec2> RoundedOutline(const Box& box, float radius) {
  constexpr int kStepsPerCorner = 6;
  // A radius of 44 on a box 100 by 60 becomes 30, so that opposite corners cannot overlap.
  radius = std::min({radius, box.Size().x / 2, box.Size().y / 2});
  std::vector<Vec2> outline;
  float degrees = 180;
  // The first arc runs from 180 to 270 degrees, so the corners must come anticlockwise from the
  // bottom left.
  for (const Vec2 corner : CornersOf({box.min + radius, box.max - radius})) {
    for (int step = 0; step <= kStepsPerCorner; ++step) {
      outline.push_back(corner +
                        Affine::Rotation(degrees + 90 * static_cast<float>(step) / kStepsPerCorner).x * radius);
    }
    degrees += 90;
  }
  return outline;
}

}  // namespace

REGISTER_COMPONENT(Shine);

// Setting the field alone keeps the old start time, and the streak may then begin midway or in its
// pause.
void Shine::Play() {
  playing = true;
  startTime_ = Time::RealNow();
}

void Shine::Draw(Painter& painter) {
  const Rect* rect = node->Get<Rect>();
  // Runs from 0 to 1 in the first 0.7 s of every 2 s; at 0.35 s it is 0.5. Beyond 1 nothing is
  // drawn until the next period.
  const float progress = static_cast<float>(std::fmod(Time::RealNow() - startTime_, kPeriodSeconds)) / kSweepSeconds;
  if (!playing || rect == nullptr || progress >= 1) return;

  // Worked out in a space where the stripes stand upright.
  const Affine lean = Affine::Rotation(kLeanDegrees);
  const Affine unlean = lean.Inverse();
  std::vector<Vec2> outline = RoundedOutline(rect->Bounds(), cornerRadius);
  for (Vec2& point : outline) point = unlean * point;
  const Box reach = BoundsOf(outline);
  // Ends 86 pixels beyond the right side, so that the thin stripe has also left by then.
  const float edge = Lerp(reach.min.x, reach.max.x + kStripes.back().y, progress);

  for (const Vec2 stripe : kStripes) {
    const Box band{{edge - stripe.y, reach.min.y}, {edge - stripe.x, reach.max.y}};
    std::vector<Vec2> lit = outline;
    ClipPolygon(lit, band);
    // The solid picture is a unit square, stretched over the band.
    for (Vec2& point : lit) point = (point - band.min) / band.Size();
    painter.DrawPolygon(Art(SolidPicture()), lit, lean * Affine::Translation(band.min) * Affine::Scaling(band.Size()),
                        kLight);
  }
}

}  // namespace penny
