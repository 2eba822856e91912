/*
 * Turns font glyphs into pictures made of Cairo paths, and keeps one for each font, glyph and
 * growth. The constructor copies the outline and measures it once; Paint later fills and strokes
 * that copy at whatever scale the target asks for. Cairo's y points down and a Box's points up, so
 * both flip between the two.
 */
#include "platform/render/glyphs.h"

#include <pango/pangocairo.h>

#include <map>
#include <tuple>

#include "platform/render/cairo_tools.h"
#include "platform/render/picture.h"
#include "platform/render/polygon.h"

namespace penny {
namespace {

/// Holds the glyph as a path, so that painting it needs no font and is safe on any thread.
class Glyph final : public Picture {
 public:
  Glyph(PangoFont* font, PangoGlyph glyph, int growth)
      : Picture(Kind::Glyph, "glyph"), font_(g_object_ref(font)), growth_(static_cast<float>(growth)) {
    // Nothing is painted on this pixel; a path just needs a context to be built in.
    Bitmap nothing({1, 1});
    const CairoContext context = ContextOn(nothing);
    PangoGlyphInfo info{.glyph = glyph};
    PangoGlyphString string{.num_glyphs = 1, .glyphs = &info};
    pango_cairo_glyph_string_path(context.get(), font, &string);
    path_.reset(cairo_copy_path(context.get()));

    double left = 0, top = 0, right = 0, bottom = 0;
    cairo_path_extents(context.get(), &left, &top, &right, &bottom);
    // With top -70, bottom 5 and growth 4, y runs from -9 to 74. A blank has no width and keeps
    // the default bounds.
    if (left < right) bounds_ = {Vec2(left, -bottom) - growth_, Vec2(right, -top) + growth_};
  }

  Box Bounds() const override { return bounds_; }

  void Paint(const Box& region, Bitmap& target) const override {
    const CairoContext owned = ContextOn(target);
    cairo_t* context = owned.get();
    const Vec2 scale = Vec2(target.size) / region.Size();
    cairo_scale(context, scale.x, scale.y);
    // Puts the region's top left corner at the target's origin; the path is still in y-down
    // coordinates, hence the plus sign.
    cairo_translate(context, -region.min.x, region.max.y);
    cairo_append_path(context, path_.get());
    cairo_set_source_rgb(context, 1, 1, 1);
    cairo_fill_preserve(context);
    // A stroke lies half on each side of the outline, so twice the growth reaches just `growth`
    // outwards, as the bounds allow.
    cairo_set_line_width(context, 2 * growth_);
    cairo_set_line_join(context, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(context);
  }

 private:
  /// Held so that no other font takes its address, by which the glyph is found.
  Owned<PangoFont> font_;
  float growth_;
  Owned<cairo_path_t, cairo_path_destroy> path_;
  Box bounds_;
};

}  // namespace

Art GlyphArt(PangoFont* font, PangoGlyph glyph, int growth) {
  if (font == nullptr || glyph == PANGO_GLYPH_EMPTY) return {};
  // A map never moves its elements, so a picture stays at its address while others are added.
  // Blanks are kept as well and so are measured only once.
  static std::map<std::tuple<PangoFont*, PangoGlyph, int>, Glyph> glyphs;
  const Glyph& picture = glyphs.try_emplace({font, glyph, growth}, font, glyph, growth).first->second;
  return IsEmpty(picture.Bounds()) ? Art() : Art(picture);
}

}  // namespace penny
