#pragma once

#include <cairo.h>
#include <glib-object.h>

#include <memory>

#include "platform/render/bitmap.h"

namespace penny {

template <auto Free>
struct FreeWith {
  void operator()(auto* object) const { Free(object); }
};

/// An object of a C library, with the function that frees it.
template <class T, auto Free = g_object_unref>
using Owned = std::unique_ptr<T, FreeWith<Free>>;

using CairoSurface = Owned<cairo_surface_t, cairo_surface_destroy>;
using CairoContext = Owned<cairo_t, cairo_destroy>;

/// Shares the bitmap's pixels.
CairoSurface SurfaceOf(const Bitmap& bitmap);
/// Draws straight into the bitmap.
CairoContext ContextOn(Bitmap& bitmap);

}  // namespace penny
