/*
 * Draws a sprite or a plain rectangle, cut down to its fill amount. `Draw` picks a single way, and
 * its order of checks matters: slicing comes before the ring, so a sliced image is never drawn as
 * one. An unsliced picture is cut in the sprite's space and then put in place by `Placement`,
 * while a sliced one is cut in the rectangle's space.
 */
#include "platform/ui/image.h"

#include <algorithm>
#include <array>
#include <glm/common.hpp>

#include "platform/render/polygon.h"
#include "platform/scene/registry.h"
#include "platform/ui/rect.h"

namespace penny {
namespace {

/// The corners of a box cut in three each way, with `border` at every side.
std::array<Vec2, 4> Cuts(const Box& box, Vec2 border) { return {box.min, box.min + border, box.max - border, box.max}; }

// Carries `from` onto `to`, stretching each axis by itself. `from` must not be empty, since its
// size is a divisor.
Affine Mapping(const Box& from, const Box& to) {
  return Affine::Translation(to.min) * Affine::Scaling(to.Size() / from.Size()) * Affine::Translation(-from.min);
}

// A 200x100 size in a 100x100 room gives 0.5, the tighter of the two ratios.
float FitScale(Vec2 size, Vec2 room) { return std::min(room.x / size.x, room.y / size.y); }

}  // namespace

REGISTER_COMPONENT(Image);

void Decode(const Data& data, ImageFill& fill, Node& /*scope*/) {
  fill = data.OneOf<ImageFill>("fill", {{"left", ImageFill::Left},
                                        {"right", ImageFill::Right},
                                        {"bottom", ImageFill::Bottom},
                                        {"top", ImageFill::Top},
                                        {"ring", ImageFill::Ring}});
}

void Image::SetNativeSize() {
  // Does nothing without both a `Rect` and a sprite.
  if (auto* rect = node->Get<Rect>(); rect != nullptr && *sprite) rect->size = sprite->Bounds().Size();
}

void Image::Draw(Painter& painter) {
  if (fillAmount <= 0) return;
  const Rect* rect = node->Get<Rect>();
  if (!*sprite) {
    if (solid && rect != nullptr) painter.Fill(FilledPart(rect->Bounds()), colors::kWhite);
  } else if (slice > 0 && rect != nullptr) {
    DrawSliced(painter);
  } else if (fillAmount >= 1) {
    painter.Draw(sprite, Placement(), colors::kWhite);
  } else if (fill == ImageFill::Ring) {
    DrawRing(painter);
  } else {
    painter.DrawPart(sprite, FilledPart(sprite->Bounds()), Placement(), colors::kWhite);
  }
}

Affine Image::Placement() const {
  const Rect* rect = node->Get<Rect>();
  const Box drawn = sprite->Bounds();
  // The empty case also keeps `FitScale` from dividing by zero.
  if (rect == nullptr || IsEmpty(drawn)) return {};
  return Affine::Translation(rect->Bounds().Center()) * Affine::Scaling(Vec2(FitScale(drawn.Size(), rect->size))) *
         Affine::Translation(-drawn.Center());
}

Box Image::FilledPart(const Box& whole) const {
  // At 0.25 a box 100 wide filled from the left loses 75 at its right side. Amounts above 1 count
  // as full, and a ring leaves the box whole.
  const Vec2 missing = whole.Size() * (1 - std::min(*fillAmount, 1.F));
  Box part = whole;
  if (fill == ImageFill::Left) part.max.x -= missing.x;
  if (fill == ImageFill::Right) part.min.x += missing.x;
  if (fill == ImageFill::Bottom) part.max.y -= missing.y;
  if (fill == ImageFill::Top) part.min.y += missing.y;
  return part;
}

void Image::DrawSliced(Painter& painter) const {
  const Box drawn = sprite->Bounds();
  const Box whole = node->Get<Rect>()->Bounds();
  // A sliced bar is shortened rather than cut, so that it keeps its round end.
  const Box shown = FilledPart(whole);
  if (IsEmpty(drawn) || IsEmpty(shown)) return;

  // A sliver is always left in the middle to stretch, and the corners shrink in a rectangle too small for them.
  const Vec2 border = glm::min(Vec2(*slice), drawn.Size() / 2.F - 0.5F);
  // Measured against the whole rectangle, so the corners keep their scale while the bar fills.
  // Borders of 20 in a 100x20 rectangle are halved to 10.
  const float cornerScale = std::min(1.F, FitScale(2.F * border, whole.Size()));
  const auto from = Cuts(drawn, border);
  // When less than two corners' width is shown, each takes half of it.
  const auto to = Cuts(shown, glm::min(border * cornerScale, shown.Size() / 2.F));
  for (size_t row = 0; row < 3; ++row) {
    for (size_t column = 0; column < 3; ++column) {
      const auto cellOf = [&](const std::array<Vec2, 4>& cuts) {
        return Box{{cuts[column].x, cuts[row].y}, {cuts[column + 1].x, cuts[row + 1].y}};
      };
      // Corners that meet leave no room for the middle cells.
      if (IsEmpty(cellOf(to))) continue;
      painter.DrawPart(sprite, cellOf(from), Mapping(cellOf(from), cellOf(to)), colors::kWhite);
    }
  }
}

void Image::DrawRing(Painter& painter) const {
  const Vec2 middle = sprite->Bounds().Center();
  // The whole diagonal, so that the straight outer edge of a quarter wedge still clears the
  // corners. For a 60x80 sprite the edge passes about 71 from the middle, and the corners lie at
  // 50.
  const float reach = Length(sprite->Bounds().Size());
  const auto rim = [&](float turns) { return middle + Affine::Rotation(-360 * turns) * Vec2(0, reach); };
  // A quarter at a time keeps each wedge convex.
  for (int quarter = 0; quarter < 4; ++quarter) {
    const float start = static_cast<float>(quarter) / 4;
    // At 0.6 two full quarters are drawn, the third runs from 0.5 to 0.6, and the fourth would
    // start at 0.75 and ends the loop.
    if (start >= fillAmount) break;
    const std::array wedge{middle, rim(std::min(start + 0.25F, *fillAmount)), rim(start)};
    painter.DrawPolygon(sprite, wedge, Placement(), colors::kWhite);
  }
}

}  // namespace penny
