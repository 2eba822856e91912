/*
 * Shrinks each picture as it is added, then lays all of them out on one sheet. The cells are as
 * large as the largest reduced picture, so the layout can only be worked out in Compose, once
 * every picture is known. Painting goes through Cairo contexts that draw straight into the
 * bitmaps.
 */
#include "platform/render/contact_sheet.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <glm/common.hpp>

#include "platform/render/cairo_tools.h"

namespace penny {
namespace {

constexpr int kGap = 6;
constexpr int kCaptionHeight = 38;
constexpr const char* kCaptionFont = "Comic Neue Bold 15px";
constexpr uint32_t kBackground = 0xFF1E1424;

void PaintBitmap(cairo_t* context, const Bitmap& bitmap, PixelSize corner) {
  cairo_set_source_surface(context, SurfaceOf(bitmap).get(), corner.x, corner.y);
  cairo_paint(context);
}

void PaintCaption(cairo_t* context, const std::string& caption, PixelSize corner, int width) {
  const Owned<PangoLayout> layout(pango_cairo_create_layout(context));
  const Owned<PangoFontDescription, pango_font_description_free> font(pango_font_description_from_string(kCaptionFont));
  pango_layout_set_font_description(layout.get(), font.get());
  pango_layout_set_width(layout.get(), width * PANGO_SCALE);
  // Pango measures in its own units, PANGO_SCALE to a pixel. A caption too tall for this height
  // ends in an ellipsis instead of running into the next row.
  pango_layout_set_height(layout.get(), kCaptionHeight * PANGO_SCALE);
  pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD_CHAR);
  pango_layout_set_ellipsize(layout.get(), PANGO_ELLIPSIZE_END);
  pango_layout_set_text(layout.get(), caption.c_str(), -1);
  cairo_set_source_rgb(context, 1, 1, 1);
  cairo_move_to(context, corner.x, corner.y);
  pango_cairo_show_layout(context, layout.get());
}

}  // namespace

void ContactSheet::Add(const Bitmap& picture, std::string caption) {
  // Never enlarges: for a cell width of 270, a 1080x1920 picture gets 0.25 and becomes 270x480,
  // while a 200 wide one stays as it is.
  const float scale = std::min(1.F, static_cast<float>(cellWidth_) / static_cast<float>(picture.size.x));
  Bitmap reduced(glm::round(Vec2(picture.size) * scale));
  {
    // The block ends the context before the bitmap it draws into is moved away.
    const CairoContext context = ContextOn(reduced);
    cairo_scale(context.get(), scale, scale);
    PaintBitmap(context.get(), picture, {0, 0});
  }
  cells_.push_back({std::move(reduced), std::move(caption)});
}

Bitmap ContactSheet::Compose() const {
  PixelSize largest{1, 1};
  for (const Cell& cell : cells_) largest = glm::max(largest, cell.picture.size);
  const PixelSize pitch = largest + PixelSize(kGap, kGap + kCaptionHeight);
  const int count = static_cast<int>(cells_.size());

  // Rows are rounded up: 10 pictures in 8 columns take (10 + 7) / 8 = 2. Each pitch holds one gap,
  // and the last one added closes the far edges, so no pictures give a bare 6x6 sheet.
  Bitmap sheet(PixelSize(std::min(count, columns_), (count + columns_ - 1) / columns_) * pitch + kGap);
  std::ranges::fill(sheet.pixels, kBackground);
  const CairoContext context = ContextOn(sheet);
  for (int index = 0; index < count; ++index) {
    const PixelSize corner = PixelSize(index % columns_, index / columns_) * pitch + kGap;
    PaintBitmap(context.get(), cells_[index].picture, corner);
    // Placed below the tallest picture of the sheet, not its own, so the captions of a row line
    // up.
    PaintCaption(context.get(), cells_[index].caption, corner + PixelSize(0, largest.y + 2), largest.x);
  }
  return sheet;
}

}  // namespace penny
