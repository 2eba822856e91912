#pragma once

#include "platform/render/picture.h"

// How finely pictures are rasterised. A density is pixels of a raster, and `shown` pixels of the display, to a pixel of
// the picture.
namespace penny {

/// The density to rasterise at.
float IdealDensity(const Picture& picture, float shown);
/// Near enough to the ideal that no other raster would look better.
bool IsSharp(float density, float ideal);
/// Neither plainly blurred nor plainly jagged.
bool IsPassable(float density, float ideal);

}  // namespace penny
