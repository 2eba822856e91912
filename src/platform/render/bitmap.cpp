/*
 * Lends a bitmap's pixels to Cairo without copying, copies out strips of rows, and writes PNG
 * files through the same kind of surface. A surface only points at the pixels, so the bitmap must
 * outlive it and its vector must not reallocate meanwhile.
 */
#include "platform/render/bitmap.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

#include "platform/render/cairo_tools.h"

namespace penny {

CairoSurface SurfaceOf(const Bitmap& bitmap) {
  // Cairo has no read-only surfaces.
  auto* bytes = reinterpret_cast<unsigned char*>(const_cast<uint32_t*>(bitmap.pixels.data()));
  return CairoSurface(
      cairo_image_surface_create_for_data(bytes, CAIRO_FORMAT_ARGB32, bitmap.size.x, bitmap.size.y, bitmap.size.x * 4));
}

// The context takes its own reference to the surface, so the temporary owner may let go at once.
CairoContext ContextOn(Bitmap& bitmap) { return CairoContext(cairo_create(SurfaceOf(bitmap).get())); }

Bitmap Bitmap::Rows(int first, int count) const {
  Bitmap strip({size.x, count});
  std::copy_n(&pixels.at(static_cast<size_t>(first) * size.x), strip.pixels.size(), strip.pixels.begin());
  return strip;
}

void Bitmap::SavePng(const std::string& path) const {
  const cairo_status_t status = cairo_surface_write_to_png(SurfaceOf(*this).get(), path.c_str());
  if (status != CAIRO_STATUS_SUCCESS) {
    throw std::runtime_error(fmt::format("cannot write {}: {}", path, cairo_status_to_string(status)));
  }
}

}  // namespace penny
