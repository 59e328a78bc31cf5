#pragma once
// Shows a Pango layout as pango_cairo_show_layout does, with the same pixels, but through scaled fonts
// made for the one drawing: the font library keeps no copy of the glyph images drawn. An emoji picture
// is kept by the renderer already; a second copy at the strike size in cairo's glyph cache (about 85 KB
// an emoji, never given back) would double it and grow with every emoji ever shown.

#include <pango/pangocairo.h>

namespace rt {

// Draws `layout` at the current origin of `cr`. A layout with a glyph its fonts lack (a hex box) is
// shown the ordinary way.
void showLayoutOneOff(cairo_t* cr, PangoLayout* layout);

} // namespace rt
