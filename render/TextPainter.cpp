/*
 * Turns a string and its style into a raster of its own, either clipped to a box of fixed size or
 * on a rounded pill sized to the text. Both painters get their Pango layout from one helper, which
 * sets font and hinting alike, and draw in unscaled units under a cairo scale. That scale may be
 * lowered to bound the raster, so the result carries the scale really used, which can differ from
 * the one asked for. Empty text, a box without area or a refused surface gives an empty raster.
 */
#include "render/TextPainter.hpp"

#include "render/Paths.hpp"

#include <algorithm>
#include <cmath>

namespace rt {

namespace {

constexpr double kGutter = 2; // text field inset, as the box's text starts inside its frame
constexpr double kPillPadX = 4, kPillPadY = 1.5;
constexpr double kPillMaxWidth = 240; // longer captions wrap
constexpr int kMaxRasterSide = 4096;

// The scale to rasterise a `w` by `h` unit drawing at, kept within the largest raster side.
double fitScale(double w, double h, double scale) {
    const double side = std::fmax(w, h) * scale;
    // An 800 by 100 drawing at scale 6 would be 4800 pixels wide, so it gets 4096 / 800 = 5.12.
    // The division is reached only with a side above zero.
    return side > kMaxRasterSide ? kMaxRasterSide / std::fmax(w, h) : scale;
}

int pixels(double units, double scale) {
    // Rounded up so that a partly covered last pixel is kept: 10.2 units at 1.5 is 15.3, so 16
    // pixels. Never 0, however small the drawing.
    return std::max(1, static_cast<int>(std::ceil(units * scale)));
}

} // namespace

// The caller owns the returned layout and releases it with g_object_unref. `cr` must already carry
// its scale, since the Pango context takes its transform from it here. A null `fonts` means the
// default font map.
PangoLayout* TextPainter::layout(cairo_t* cr, const char* family, double sizePx, bool bold,
                                 std::string_view text, PangoFontMap* fonts) {
    PangoLayout* l = nullptr;
    if (fonts) {
        PangoContext* context = pango_font_map_create_context(fonts);
        pango_cairo_update_context(cr, context);
        l = pango_layout_new(context);
        // The layout holds its own reference to the context.
        g_object_unref(context);
    } else {
        l = pango_cairo_create_layout(cr);
    }
    PangoContext* ctx = pango_layout_get_context(l);
    cairo_font_options_t* fo = cairo_font_options_create();
    // With metrics unhinted and glyph positions unrounded, advances grow in proportion to the
    // scale, so a text keeps its line breaks from one scale to another.
    cairo_font_options_set_hint_metrics(fo, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(fo, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_antialias(fo, CAIRO_ANTIALIAS_GRAY);
    pango_cairo_context_set_font_options(ctx, fo);
    cairo_font_options_destroy(fo);
    pango_context_set_round_glyph_positions(ctx, FALSE);
    // The context was altered behind the layout's back; this makes it drop anything computed with
    // the old options.
    pango_layout_context_changed(l);

    PangoFontDescription* fd = pango_font_description_new();
    pango_font_description_set_family(fd, family);
    // Absolute sizes are in Pango units: 12 becomes 12 * 1024 = 12288. The floor of 0.5 keeps a
    // zero or negative size out of Pango.
    pango_font_description_set_absolute_size(fd, std::fmax(sizePx, 0.5) * PANGO_SCALE);
    pango_font_description_set_weight(fd, bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_layout_set_font_description(l, fd);
    pango_font_description_free(fd);
    // The length is passed because a string_view need not end in a null character.
    pango_layout_set_text(l, text.data(), static_cast<int>(text.size()));
    return l;
}

Raster TextPainter::paint(std::string_view text, const TextStyle& style, double scale) {
    if (text.empty()) return {};
    return style.pill ? paintPill(text, style, scale) : paintBox(text, style, scale);
}

Raster TextPainter::paintBox(std::string_view text, const TextStyle& style, double scale) {
    if (style.width <= 0 || style.height <= 0) return {};
    scale = fitScale(style.width, style.height, scale);
    Surface s = Surface::image(pixels(style.width, scale), pixels(style.height, scale));
    if (!s) return {};
    cairo_t* cr = cairo_create(s.get());
    cairo_scale(cr, scale, scale);
    cairo_rectangle(cr, 0, 0, style.width, style.height);
    // Text that runs past the box is cut at its edge.
    cairo_clip(cr);

    PangoLayout* l = layout(cr, kTextFont, style.size, style.bold, text);
    // Room for the gutter on both sides: a box 100 wide wraps at 96. A box of 4 or less sets no
    // width, so its text isn't wrapped, just clipped.
    const double inner = style.width - 2 * kGutter;
    if (inner > 0) {
        pango_layout_set_width(l, static_cast<int>(inner * PANGO_SCALE));
        pango_layout_set_wrap(l, PANGO_WRAP_WORD_CHAR);
    }
    pango_layout_set_alignment(l, style.align == TextAlign::Center  ? PANGO_ALIGN_CENTER
                                  : style.align == TextAlign::Right ? PANGO_ALIGN_RIGHT
                                                                    : PANGO_ALIGN_LEFT);
    setSourceColor(cr, style.color);
    cairo_move_to(cr, kGutter, kGutter);
    pango_cairo_show_layout(cr, l);
    g_object_unref(l);
    cairo_destroy(cr);
    cairo_surface_flush(s.get());
    return {std::move(s), 0, 0, scale, {}};
}

Raster TextPainter::paintPill(std::string_view text, const TextStyle& style, double scale) {
    // Measure first: the pill's size depends on the text.
    Surface probe = Surface::image(1, 1);
    // Nothing is drawn on the probe; one pixel is enough to give the layout a context at the
    // wanted scale.
    cairo_t* pcr = cairo_create(probe.get());
    cairo_scale(pcr, scale, scale);
    PangoLayout* l = layout(pcr, kTextFont, style.size, style.bold, text);
    pango_layout_set_width(l, static_cast<int>(kPillMaxWidth * PANGO_SCALE));
    pango_layout_set_wrap(l, PANGO_WRAP_WORD_CHAR);
    pango_layout_set_alignment(l, PANGO_ALIGN_CENTER);
    PangoRectangle ink, logical;
    pango_layout_get_extents(l, &ink, &logical);
    const double lx = double(logical.x) / PANGO_SCALE, ly = double(logical.y) / PANGO_SCALE;
    const double lw = double(logical.width) / PANGO_SCALE, lh = double(logical.height) / PANGO_SCALE;
    const double w = lw + 2 * kPillPadX, h = lh + 2 * kPillPadY;
    scale = fitScale(w, h, scale);

    const int pw = pixels(w, scale), ph = pixels(h, scale);
    Surface s = Surface::image(pw, ph);
    // The layout has its own context and outlives the probe's; it is drawn below without being
    // built again.
    cairo_destroy(pcr);
    if (!s) {
        g_object_unref(l);
        return {};
    }
    cairo_t* cr = cairo_create(s.get());
    cairo_scale(cr, scale, scale);
    roundedRectPath(cr, {0.5 / scale, 0.5 / scale, w - 1 / scale, h - 1 / scale}, h / 2);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.82);
    // Keeps the path for the stroke that follows.
    cairo_fill_preserve(cr);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.18);
    cairo_set_line_width(cr, 1 / scale);
    cairo_stroke(cr);

    // The layout was measured against the probe, and fitScale may have lowered the scale since;
    // this brings it in line with the context it is drawn on.
    pango_cairo_update_layout(cr, l);
    setSourceColor(cr, style.color);
    // Takes the centring offset back out: with lx = 100 the layout starts at 4 - 100 = -96, which
    // puts the text's left edge at the padding, 4.
    cairo_move_to(cr, kPillPadX - lx, kPillPadY - ly);
    pango_cairo_show_layout(cr, l);
    g_object_unref(l);
    cairo_destroy(cr);
    cairo_surface_flush(s.get());
    // Whole pixels left of the origin, so a pill centred on a pixel stays sharp.
    return {std::move(s), -std::floor(pw / 2.0) / scale, 0, scale, {}};
}

} // namespace rt
