#pragma once
// Sets text with Pango onto fresh rasters: text field boxes and caption pills.

#include "render/Raster.hpp"
#include "render/TextStyle.hpp"

#include <pango/pangocairo.h>

#include <string_view>

namespace rt {

class TextPainter {
public:
    static constexpr const char* kTextFont = "DejaVu Sans";
    static constexpr const char* kEmojiFont = "Noto Color Emoji";

    // A raster of `text` in `style` at `scale` pixels per unit. A box style gives a raster of the box with
    // the text wrapped and aligned inside a 2-unit gutter; a pill style gives a one-line label whose
    // origin is its top centre.
    static Raster paint(std::string_view text, const TextStyle& style, double scale);

    // A layout for `cr` in `family` at `sizePx`, with metrics that scale linearly (no hinting), so
    // what is measured at one scale holds at another. The caller unrefs it. Fonts come from `fonts`,
    // or from the calling thread's own font map.
    static PangoLayout* layout(cairo_t* cr, const char* family, double sizePx, bool bold,
                               std::string_view text, PangoFontMap* fonts = nullptr);

private:
    static Raster paintBox(std::string_view text, const TextStyle& style, double scale);
    static Raster paintPill(std::string_view text, const TextStyle& style, double scale);
};

} // namespace rt
