#pragma once

#include <pango/pango.h>

#include "platform/render/art.h"

namespace penny {

/// Text is shaped at this font size and scaled from there, so that it breaks the same way in every window.
inline constexpr float kGlyphSize = 100;

/// A white picture of a glyph with its pivot on the baseline, grown all round by `growth` pixels; no picture for a
/// blank. `font` has the size `kGlyphSize`.
Art GlyphArt(PangoFont* font, PangoGlyph glyph, int growth);

}  // namespace penny
