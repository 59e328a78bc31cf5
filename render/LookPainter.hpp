#pragma once
// Rasterises a clip's look: its plain shape and colour emoji, or its PNG art, at a given scale. Each
// emoji text is set once at the emoji font's own bitmap size and kept; a look scales that picture into
// its box, so that a new look costs a resampling rather than a font lookup and a glyph decode.

#include "render/Raster.hpp"
#include "runtime/library/Symbol.hpp"

#include <cstddef>
#include <string>

namespace rt {

class LookPainter {
public:
    // `png` (may be null) replaces shape and emoji: it is fitted into the box, keeping its proportions.
    // A look with nothing to show gives an empty raster.
    static Raster paint(const Look& look, double scale, cairo_surface_t* png = nullptr);
    // Draws and keeps the picture of an emoji text ahead of the looks that show it (any thread).
    static void prepareEmoji(const std::string& text);
    // Bytes of the emoji texts' and glyphs' pictures kept now (at most kEmojiBytes, past the ones just
    // made).
    static std::size_t emojiBytes();
    static constexpr std::size_t kEmojiBytes = std::size_t(12) << 20;

private:
    static void shape(cairo_t* cr, const Look& look);
    static void fillAndStroke(cairo_t* cr, const Look& look);
    static Rect withTail(const Look& look); // the box, grown to hold the tail's tip
    static void tailPath(cairo_t* cr, const Look& look);
    static void emoji(cairo_t* cr, const Look& look);
    static void image(cairo_t* cr, const Rect& box, cairo_surface_t* png);
};

} // namespace rt
