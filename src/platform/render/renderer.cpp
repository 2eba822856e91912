/*
 * Checks and reshapes drawing calls before they reach Add.
 */
#include "platform/render/renderer.h"

#include "platform/render/picture.h"
#include "platform/render/polygon.h"

namespace penny {

void Painter::Draw(Art art, const Affine& placement, Color tint, Blend blend) {
  if (art) Add(art, {}, placement, tint, blend);
}

void Painter::DrawPart(Art art, const Box& part, const Affine& placement, Color tint) {
  if (!IsEmpty(part)) DrawPolygon(art, CornersOf(part), placement, tint);
}

void Painter::DrawPolygon(Art art, std::span<const Vec2> polygon, const Affine& placement, Color tint, Blend blend) {
  // Add takes an empty polygon for the whole picture, so one without points must stop here.
  if (art && polygon.size() >= 3) Add(art, polygon, placement, tint, blend);
}

void Painter::Fill(const Box& box, Color color, const Affine& placement) {
  // For a box from (10, 20) to (40, 60) the unit square is scaled by 30 and 40, then moved to (10,
  // 20).
  const Affine stretch = Affine::Translation(box.min) * Affine::Scaling(box.Size());
  DrawPart(Art(SolidPicture()), {{0, 0}, {1, 1}}, placement * stretch, color);
}

}  // namespace penny
