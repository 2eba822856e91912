#pragma once

#include "platform/render/picture.h"

// How finely pictures are rasterised. A density is pixels of a raster to a pixel of the picture.
namespace penny {

/// The density for a picture magnified so much on the 1080x1920 screen, on a display `displayScale` times that size.
float IdealDensity(const Picture& picture, float magnification, float displayScale);
/// Near enough to the ideal that no other raster would look better.
bool IsSharp(float density, float ideal);
/// Neither plainly blurred nor plainly jagged.
bool IsPassable(float density, float ideal);

}  // namespace penny
