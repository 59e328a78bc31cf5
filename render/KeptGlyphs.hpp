#pragma once
// Shows a Pango layout with the pixels pango_cairo_show_layout gives, from kept pictures of its glyphs:
// a glyph is decoded and drawn once (through a font made for that drawing, so the font library keeps no
// copy), then each text that shows it again paints the kept picture. Emoji texts share most of their
// glyphs (one child in a dozen poses), so a new text costs its shaping and a few paints.

#include <pango/pangocairo.h>

#include <cstddef>

namespace rt {

// Draws `layout` at the current origin of `cr`, whose matrix only translates. A layout with a glyph its
// fonts lack (a hex box) is shown the ordinary way.
void showLayoutFromKeptGlyphs(cairo_t* cr, PangoLayout* layout);

// Bytes of the glyph pictures kept now (at most kKeptGlyphBytes, past the one just made).
std::size_t keptGlyphBytes();
constexpr std::size_t kKeptGlyphBytes = std::size_t(6) << 20;

} // namespace rt
