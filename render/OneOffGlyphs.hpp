#pragma once
// Shows a Pango layout as pango_cairo_show_layout does, with the same pixels, but through scaled fonts
// made for the one drawing: the font library keeps no copy of the glyph images drawn. An emoji picture
// is kept by the renderer already; a second copy at the strike size in cairo's glyph cache (about 85 KB
// an emoji, never given back) would double it and grow with every emoji ever shown.

#include <pango/pangocairo.h>

#include <functional>
#include <vector>

namespace rt {

// Draws `layout` at the current origin of `cr`. A layout with a glyph its fonts lack (a hex box) is
// shown the ordinary way.
void showLayoutOneOff(cairo_t* cr, PangoLayout* layout);

// Shows `glyphs` (in user units) in `shared`'s face and size through a font made for this drawing. Call
// oneOffDrawingDone once the drawing (of a layout, or of a glyph alone) is finished.
void showGlyphsOneOff(cairo_t* cr, cairo_scaled_font_t* shared, const std::vector<cairo_glyph_t>& glyphs);
// Counts a finished drawing; every sixteenth lets go of the one-off fonts cairo holds back.
void oneOffDrawingDone();

// Calls `draw` with each run of `layout` drawn at the current origin of `cr`: its font and its glyphs
// placed as Pango's cairo renderer places them. False, calling nothing, when a glyph is one its fonts
// lack.
using RunDrawer = std::function<void(cairo_scaled_font_t* shared, const std::vector<cairo_glyph_t>& glyphs)>;
bool eachRun(cairo_t* cr, PangoLayout* layout, const RunDrawer& draw);

} // namespace rt
