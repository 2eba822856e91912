#include "platform/render/svg_picture.h"

#include <fmt/core.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>

#include "platform/content/error.h"
#include "platform/render/cairo_tools.h"

namespace penny {
namespace {

/// How far from its pivot a piece may be inked.
constexpr float kReach = 30000;

std::string Css(Color color) {
  const auto byte = [](float channel) { return std::lround(std::clamp(channel, 0.F, 1.F) * 255); };
  return fmt::format("#{:02x}{:02x}{:02x}{:02x}", byte(color.r), byte(color.g), byte(color.b), byte(color.a));
}

// The SVG library fills a pattern far faster when its tiles start and end on whole pixels, as they do at the densities
// that `PixelGrid` suggests, and it cuts a tile short to whole pixels. So a scale is rounded up a hair, and an offset
// that is nearly whole is made whole: neither moves anything by a thousandth of a pixel.
double PixelScale(double scale) { return std::ceil(scale * 1e6) / 1e6; }

double PixelOffset(double scale, double origin) {
  const double offset = -origin * scale;
  return std::abs(offset - std::round(offset)) < 1e-3 ? std::round(offset) : offset;
}

/// Stretches `region` (from the pivot, y up) over `size` pixels.
void Render(const std::string& path, const SvgExcerpt& excerpt, std::string_view styleSheet, const Box& region,
            Vec2 size, cairo_t* context) {
  const double scaleX = PixelScale(size.x / region.Size().x), scaleY = PixelScale(size.y / region.Size().y);
  const std::string markup = fmt::format(
      R"svg(<svg{} viewBox="0 0 {} {}" preserveAspectRatio="none"><g transform="matrix({} 0 0 {} {} {})">{}</g>)svg"
      R"svg(<style>{}</style></svg>)svg",
      excerpt.rootAttributes, size.x, size.y, scaleX, scaleY,
      PixelOffset(scaleX, double{excerpt.pivot.x} + region.min.x),
      PixelOffset(scaleY, double{excerpt.pivot.y} - region.max.y), excerpt.body, styleSheet);
  GError* error = nullptr;
  const Owned<RsvgHandle> handle(
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(markup.data()), markup.size(), &error));
  const RsvgRectangle viewport{0, 0, size.x, size.y};
  if (handle && rsvg_handle_render_document(handle.get(), context, &viewport, &error) != 0) return;
  const Owned<GError, g_error_free> reason(error);
  throw ContentError(path, 1, reason ? reason->message : "cannot be drawn");
}

/// Recording the strokes, unlike the SVG library's own geometry, takes clip paths into account.
Box Measure(const std::string& path, const SvgExcerpt& excerpt) {
  const CairoSurface recording(cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr));
  // A translucent group is recorded as a layer the size of the whole view.
  Render(path, excerpt, "*{opacity:1 !important}", {Vec2(-kReach), Vec2(kReach)}, Vec2(2 * kReach),
         CairoContext(cairo_create(recording.get())).get());
  double left = 0, top = 0, width = 0, height = 0;
  cairo_recording_surface_ink_extents(recording.get(), &left, &top, &width, &height);
  if (width <= 0 || height <= 0) return {};
  return {{left - kReach, kReach - top - height}, {left + width - kReach, kReach - top}};
}

}  // namespace

SvgPicture::SvgPicture(std::string name, std::string path, SvgExcerpt excerpt)
    : Picture(Kind::Drawing, std::move(name), {excerpt.pivot.x, -excerpt.pivot.y}),
      ownShape_(new Shape{std::move(path), std::move(excerpt)}),
      shape_(*ownShape_) {}

SvgPicture::SvgPicture(const SvgPicture& original, Palette colors, std::string styleSheet)
    : Picture(Kind::Drawing, original.name, original.pivot),
      shape_(original.shape_),
      colors_(std::move(colors)),
      styleSheet_(std::move(styleSheet)) {}

Box SvgPicture::Bounds() const {
  std::call_once(shape_.measured, [this] { shape_.bounds = Measure(shape_.path, shape_.excerpt); });
  return shape_.bounds;
}

void SvgPicture::Paint(const Box& region, Bitmap& target) const {
  Render(shape_.path, shape_.excerpt, styleSheet_, region, target.size, ContextOn(target).get());
}

const Picture& SvgPicture::Recolored(const Palette& palette) const {
  Palette colors = colors_;
  for (const auto& [role, color] : palette) {
    if (shape_.excerpt.classes.contains(role) || shape_.excerpt.classes.contains(role + "-line")) colors[role] = color;
  }
  if (colors == colors_) return *this;

  std::string styleSheet;
  for (const auto& [role, color] : colors) {
    styleSheet += fmt::format(".{0}{{fill:{1};stop-color:{1}}}.{0}-line{{stroke:{1}}}", role, Css(color));
  }
  auto& variant = shape_.variants[styleSheet];
  if (!variant) variant = std::make_unique<SvgPicture>(*this, std::move(colors), styleSheet);
  return *variant;
}

}  // namespace penny
