/*
 * Turns tagged text into placed letter pictures, with Pango breaking and shaping the lines.
 * `LayOutText` returns a remembered result or runs a `Typesetter`, which settles the font size and
 * line width before it reads out any glyph. Pango works at `kGlyphSize` throughout, and the real
 * size is only a factor: limits are divided by `Scale()` and measurements multiplied by it. The
 * remembered layouts and the Pango context are shared without a lock, so calls must not run at the
 * same time.
 */
#include "platform/render/text_layout.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <unordered_map>

#include "platform/render/cairo_tools.h"
#include "platform/render/glyphs.h"
#include "platform/render/markup.h"

namespace penny {
namespace {

constexpr const char* kFont = "Comic Neue Bold";
/// Of an inline picture, in pixels at `kGlyphSize`.
constexpr float kPictureHeight = 110;
constexpr float kPictureAscent = 88;
constexpr float kPictureMargin = 5;
/// The font's boldest weight is still light beside the art's ink lines, so letters are grown by this many pixels.
constexpr int kExtraWeight = 1;
constexpr int kExtraWeightInOutline = 2;
// Going from 48 down to a minimum of 22 takes at most 13 more breaks.
constexpr float kShrinkStep = 0.94F;
constexpr size_t kRememberedLayouts = 1024;

// The clamp keeps the product within int, as Pango has 1024 units to a pixel.
int ToPango(float pixels) { return static_cast<int>(std::clamp(pixels, -1e6F, 1e6F) * PANGO_SCALE); }
float ToPixels(int units) { return static_cast<float>(units) / PANGO_SCALE; }
float PictureScale(Art art) { return kPictureHeight / std::max(art.Bounds().Size().y, 1.F); }

/// Without hinting or rounding, so that a layout can be scaled freely.
Owned<PangoContext> CreateContext() {
  Owned<PangoContext> context(pango_font_map_create_context(pango_cairo_font_map_get_default()));
  const Owned<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
  cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
  pango_cairo_context_set_font_options(context.get(), options.get());
  pango_context_set_round_glyph_positions(context.get(), 0);
  const Owned<PangoFontDescription, pango_font_description_free> font(pango_font_description_from_string(kFont));
  // An absolute size does not depend on the font map's resolution.
  pango_font_description_set_absolute_size(font.get(), ToPango(kGlyphSize));
  pango_context_set_font_description(context.get(), font.get());
  return context;
}

class Typesetter {
 public:
  Typesetter(const TextRequest& request, const Markup& markup) : request_(request), markup_(markup) {
    static const Owned<PangoContext> context = CreateContext();
    layout_.reset(pango_layout_new(context.get()));
    pango_layout_set_text(layout_.get(), markup_.plain.c_str(), -1);
    // In the order of `Align`, whose values serve as the index.
    constexpr std::array kAlignments{PANGO_ALIGN_LEFT, PANGO_ALIGN_CENTER, PANGO_ALIGN_RIGHT};
    pango_layout_set_alignment(layout_.get(), kAlignments.at(static_cast<size_t>(request.align)));
    SetAttributes();
  }

  TextLayout Run() {
    Break(request_.fontSize);
    // `Break` never goes below 1, so without the same floor here a minimum of 0 would loop
    // forever.
    while (result_.overflows && result_.fontSize > std::max(request_.minFontSize, 1.F)) {
      Break(std::max(result_.fontSize * kShrinkStep, request_.minFontSize));
    }
    // Until now a word wider than the box has counted as overflow, so text shrinks before any word
    // is split.
    if (result_.overflows) {
      // Only now is a word cut in two.
      pango_layout_set_wrap(layout_.get(), PANGO_WRAP_WORD_CHAR);
      Break(result_.fontSize);
    }
    if (request_.align == Align::Center && !result_.overflows) Balance();
    const Owned<PangoLayoutIter, pango_layout_iter_free> iterator(pango_layout_get_iter(layout_.get()));
    // The iterator already stands on the first run, so that one is added before moving on.
    do {
      AddRun(iterator.get());
    } while (pango_layout_iter_next_run(iterator.get()) != 0);
    // Moves the result out, so a `Typesetter` can run only once.
    return std::move(result_);
  }

 private:
  void SetAttributes() {
    const Owned<PangoAttrList, pango_attr_list_unref> attributes(pango_attr_list_new());
    // In a rounded hand, "fi" and "fl" read better as two letters.
    pango_attr_list_insert(attributes.get(), pango_attr_font_features_new("liga=0"));
    for (const auto& [place, art] : markup_.pictures) {
      const float width = art.Bounds().Size().x * PictureScale(art) + 2 * kPictureMargin;
      // Pango's y points down from the baseline: the room starts 88 above it and ends 22 below.
      const PangoRectangle room{0, ToPango(-kPictureAscent), ToPango(width), ToPango(kPictureHeight)};
      PangoAttribute* shape = pango_attr_shape_new(&room, &room);
      shape->start_index = place;
      shape->end_index = place + Markup::kPlaceholder.size();
      // The list takes ownership of the attribute.
      pango_attr_list_insert(attributes.get(), shape);
    }
    pango_layout_set_attributes(layout_.get(), attributes.get());
  }

  float Scale() const { return result_.fontSize / kGlyphSize; }

  void Break(float fontSize) {
    result_.fontSize = std::max(fontSize, 1.F);
    // A 300 pixel box at half of `kGlyphSize` gives Pango a width of 300.5 / 0.5 = 601. Without
    // this call the width stays unset and only the text's own line breaks count.
    if (request_.wrap && request_.box.x > 0) pango_layout_set_width(layout_.get(), ToPango(Limit().x / Scale()));
    Measure();
  }

  /// Centred lines look best about equally long: narrows them as far as it can without making more of them.
  void Balance() {
    const int lines = pango_layout_get_line_count(layout_.get());
    // A negative width means that none was set.
    if (lines < 2 || pango_layout_get_width(layout_.get()) < 0) return;
    int fits = pango_layout_get_width(layout_.get());
    // Halving steps close in on the narrowest width. From 800 it tries 600, then 500 if the line
    // count held or 700 if not, until the step is down to a quarter of `kGlyphSize`.
    for (int step = fits / 4; step > ToPango(kGlyphSize / 4); step /= 2) {
      pango_layout_set_width(layout_.get(), fits - step);
      if (pango_layout_get_line_count(layout_.get()) == lines) fits -= step;
    }
    // The last width tried may have been rejected, so the accepted one is set again. Measuring
    // anew matters because the lines have moved.
    pango_layout_set_width(layout_.get(), fits);
    Measure();
  }

  /// Enough slack that a box made to the measured size holds the same lines.
  Vec2 Limit() const { return request_.box + 0.5F; }

  void Measure() {
    const Vec2 limit = Limit();
    PangoRectangle extents{};
    pango_layout_get_extents(layout_.get(), nullptr, &extents);
    // Centred or right-aligned lines start some way into the layout's width; `AddRun` takes this
    // off so that the longest line begins at 0.
    left_ = extents.x;
    result_.size = Vec2(ToPixels(extents.width), ToPixels(extents.height)) * Scale();
    result_.overflows =
        (request_.box.x > 0 && result_.size.x > limit.x) || (request_.box.y > 0 && result_.size.y > limit.y);
  }

  void AddRun(PangoLayoutIter* iterator) {
    const PangoLayoutRun* run = pango_layout_iter_get_run_readonly(iterator);
    // Pango marks the end of each line with a null run.
    if (run == nullptr) return;
    PangoRectangle extents{};
    pango_layout_iter_get_run_extents(iterator, nullptr, &extents);
    int pen = extents.x - left_;
    const int baseline = pango_layout_iter_get_baseline(iterator);
    for (int i = 0; i < run->glyphs->num_glyphs; ++i) {
      const PangoGlyphInfo& info = run->glyphs->glyphs[i];
      // Negated because Pango measures y downwards and the layout has it upwards.
      const Vec2 origin{ToPixels(pen + info.geometry.x_offset), -ToPixels(baseline + info.geometry.y_offset)};
      // Clusters are byte offsets within the item, so adding the item's own offset gives a place
      // in the plain text, the key for pictures and colours.
      AddLetter(run->item->analysis.font, info.glyph, run->item->offset + run->glyphs->log_clusters[i],
                Affine::Scaling(Vec2(Scale())) * Affine::Translation(origin));
      pen += info.geometry.width;
    }
  }

  void AddLetter(PangoFont* font, PangoGlyph glyph, size_t place, const Affine& placement) {
    if (const auto picture = markup_.pictures.find(place); picture != markup_.pictures.end()) {
      const Art art = picture->second;
      // Applied from right to left: the picture's lower left corner goes to the origin, it is
      // scaled to 110 high, then moved in by the margin and 22 below the baseline.
      const Affine fit = Affine::Translation({kPictureMargin, kPictureAscent - kPictureHeight}) *
                         Affine::Scaling(Vec2(PictureScale(art))) * Affine::Translation(-art.Bounds().min);
      result_.letters.push_back({art, {}, placement * fit, colors::kWhite});
      return;
    }
    // The outline shrinks with the letters.
    const int outline = static_cast<int>(std::lround(request_.outline * kGlyphSize / std::max(request_.fontSize, 1.F)));
    const int weight = outline > 0 ? kExtraWeightInOutline : kExtraWeight;
    // A glyph without art adds no letter, but the pen in `AddRun` still moves on by its width.
    if (const Art art = GlyphArt(font, glyph, weight)) {
      const Art around = outline > 0 ? GlyphArt(font, glyph, weight + outline) : Art();
      result_.letters.push_back({art, around, placement, markup_.ColorAt(place)});
    }
  }

  const TextRequest& request_;
  const Markup& markup_;
  Owned<PangoLayout> layout_;
  int left_ = 0;
  TextLayout result_;
};

struct HashOfText {
  // Hashing the text alone is enough, since equality compares every field; requests that differ
  // only in size or box share a bucket.
  size_t operator()(const TextRequest& request) const { return std::hash<std::string>()(request.text); }
};

}  // namespace

std::shared_ptr<const TextLayout> LayOutText(const TextRequest& request) {
  static std::unordered_map<TextRequest, std::shared_ptr<const TextLayout>, HashOfText> remembered;
  if (const auto known = remembered.find(request); known != remembered.end()) return known->second;

  // `Typesetter` holds references to the request and to this temporary `Markup`, which lives until
  // the end of the statement, after `Run` has returned.
  auto layout = std::make_shared<const TextLayout>(Typesetter(request, Markup(request.text)).Run());
  // Layouts still in use survive the clearing through their shared pointers.
  if (remembered.size() >= kRememberedLayouts) remembered.clear();
  // Which picture a name means depends on the run's content folders.
  if (request.text.find("<sprite") == std::string::npos) remembered.emplace(request, layout);
  return layout;
}

}  // namespace penny
