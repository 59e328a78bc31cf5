#include "render/LookPainter.hpp"

#include "render/KeptGlyphs.hpp"
#include "render/KeptPictures.hpp"
#include "render/Paths.hpp"
#include "render/TextPainter.hpp"

#include <cmath>
#include <memory>
#include <mutex>
#include <string>
#include <utility>

namespace rt {

namespace {

constexpr double kEmojiFill = 0.92; // of the box, so neighbouring emoji do not touch
constexpr int kMaxRasterSide = 4096;
constexpr double kEmojiStrike = 109; // pixels: the size the emoji font's glyph bitmaps are drawn at
constexpr std::size_t kEmojiBytes = LookPainter::kEmojiBytes;

// An emoji text drawn at the strike size: its ink spans the picture less one pixel on each side.
struct EmojiPicture {
    Surface surface;
    double inkWidth = 0, inkHeight = 0;
    std::size_t bytes() const { return surface.bytes(); }
};

// Emoji pictures are drawn on one font map, one at a time: the emoji font file is then read through one
// shaping face rather than one per drawing thread (each maps the whole file and reads glyph data from it),
// and each glyph is decoded once for every text that shows it.
std::mutex emojiFontsMutex;
PangoFontMap* emojiFonts() {
    static PangoFontMap* fonts = pango_cairo_font_map_new();
    return fonts;
}

EmojiPicture drawEmoji(const std::string& text) {
    std::lock_guard<std::mutex> lock(emojiFontsMutex);
    PangoFontMap* fonts = emojiFonts();
    Surface probe = Surface::image(1, 1);
    cairo_t* measure = cairo_create(probe.get());
    PangoLayout* l = TextPainter::layout(measure, TextPainter::kEmojiFont, kEmojiStrike, false, text, fonts);
    PangoRectangle ink, logical;
    pango_layout_get_extents(l, &ink, &logical);
    g_object_unref(l);
    cairo_destroy(measure);
    EmojiPicture p;
    p.inkWidth = double(ink.width) / PANGO_SCALE;
    p.inkHeight = double(ink.height) / PANGO_SCALE;
    if (p.inkWidth <= 0 || p.inkHeight <= 0) return p;
    p.surface = Surface::image(int(std::ceil(p.inkWidth)) + 2, int(std::ceil(p.inkHeight)) + 2);
    if (!p.surface) return p;
    cairo_t* cr = cairo_create(p.surface.get());
    cairo_translate(cr, 1 - double(ink.x) / PANGO_SCALE, 1 - double(ink.y) / PANGO_SCALE);
    l = TextPainter::layout(cr, TextPainter::kEmojiFont, kEmojiStrike, false, text, fonts);
    cairo_set_source_rgb(cr, 0, 0, 0);
    showLayoutFromKeptGlyphs(cr, l);
    g_object_unref(l);
    cairo_destroy(cr);
    cairo_surface_flush(p.surface.get());
    return p;
}

// The emoji pictures made so far, shared by every thread that rasterises looks. They are the sources of
// looks yet to be made at new scale steps, so recently used ones are kept within the emoji share, less
// what their glyphs' pictures keep (a look already made keeps its raster; a picture asked for again is
// drawn again, from kept glyphs).
KeptPictures<std::string, EmojiPicture>& emojiStore() {
    static KeptPictures<std::string, EmojiPicture> store(kEmojiBytes - kKeptGlyphBytes);
    return store;
}

std::shared_ptr<const EmojiPicture> emojiPicture(const std::string& text) {
    return emojiStore().get(text, [&] { return drawEmoji(text); });
}

} // namespace

Raster LookPainter::paint(const Look& look, double scale, cairo_surface_t* png) {
    const Rect& box = look.box;
    const bool hasShape = look.shape != ShapeKind::None;
    if (box.empty() || (!png && !hasShape && look.emoji.empty())) return {};

    // Room for half the stroke and the antialiased edge; a tail reaches out of the box.
    const double pad = (hasShape && !png ? look.strokeWidth / 2 : 0) + 1 / scale;
    const Rect area = hasShape && !png ? withTail(look) : box;
    const double w = area.width + 2 * pad, h = area.height + 2 * pad;
    scale = std::fmin(scale, kMaxRasterSide / std::fmax(w, h));
    const int pw = std::max(1, int(std::ceil(w * scale))), ph = std::max(1, int(std::ceil(h * scale)));
    Surface s = Surface::image(pw, ph);
    if (!s) return {};

    cairo_t* cr = cairo_create(s.get());
    cairo_scale(cr, scale, scale);
    cairo_translate(cr, pad - area.x, pad - area.y);
    if (png) {
        image(cr, box, png);
    } else {
        if (hasShape) shape(cr, look);
        if (!look.emoji.empty()) emoji(cr, look);
    }
    cairo_destroy(cr);
    cairo_surface_flush(s.get());
    return {std::move(s), area.x - pad, area.y - pad, scale, {}};
}

Rect LookPainter::withTail(const Look& look) {
    const Rect& b = look.box;
    if (!look.tail) return b;
    const double x0 = std::fmin(b.x, look.tail->x), y0 = std::fmin(b.y, look.tail->y);
    const double x1 = std::fmax(b.x + b.width, look.tail->x), y1 = std::fmax(b.y + b.height, look.tail->y);
    return {x0, y0, x1 - x0, y1 - y0};
}

void LookPainter::tailPath(cairo_t* cr, const Look& look) {
    const Point c = look.box.center(), tip = *look.tail;
    const double dx = tip.x - c.x, dy = tip.y - c.y, len = std::hypot(dx, dy);
    if (len == 0) return;
    const double half =
        std::fmin(look.box.width, look.box.height) / 5; // the wedge's half width at the middle
    const double nx = -dy / len * half, ny = dx / len * half;
    cairo_move_to(cr, c.x + nx, c.y + ny);
    cairo_line_to(cr, tip.x, tip.y);
    cairo_line_to(cr, c.x - nx, c.y - ny);
    cairo_close_path(cr);
}

void LookPainter::shape(cairo_t* cr, const Look& look) {
    const Rect& b = look.box;
    switch (look.shape) {
    case ShapeKind::Rect:
        cairo_rectangle(cr, b.x, b.y, b.width, b.height);
        break;
    case ShapeKind::RoundRect:
        roundedRectPath(cr, b, std::fmin(b.width, b.height) / 5);
        break;
    case ShapeKind::Ellipse:
        ellipsePath(cr, b);
        break;
    case ShapeKind::None:
        return;
    }
    if (!look.tail) {
        fillAndStroke(cr, look);
        return;
    }
    // Wedge under the shape, the shape over it, then the wedge's fill again over the shape's outline
    // where the two meet, so that bubble and tail read as one outline.
    cairo_path_t* body = cairo_copy_path(cr);
    cairo_new_path(cr);
    tailPath(cr, look);
    fillAndStroke(cr, look);
    cairo_append_path(cr, body);
    fillAndStroke(cr, look);
    tailPath(cr, look);
    setSourceColor(cr, look.fill);
    cairo_fill(cr);
    cairo_path_destroy(body);
}

void LookPainter::fillAndStroke(cairo_t* cr, const Look& look) {
    setSourceColor(cr, look.fill);
    if (look.strokeWidth > 0 && look.stroke.a > 0) {
        cairo_fill_preserve(cr);
        setSourceColor(cr, look.stroke);
        cairo_set_line_width(cr, look.strokeWidth);
        cairo_stroke(cr);
    } else {
        cairo_fill(cr);
    }
}

void LookPainter::prepareEmoji(const std::string& text) {
    emojiPicture(text);
}

std::size_t LookPainter::emojiBytes() {
    return emojiStore().bytes() + keptGlyphBytes();
}

void LookPainter::emoji(cairo_t* cr, const Look& look) {
    const std::shared_ptr<const EmojiPicture> picture = emojiPicture(look.emoji);
    if (!picture->surface) return;
    // Scaled so the glyphs' ink fits the box and sits at its centre.
    const Rect& b = look.box;
    const double k = std::fmin(b.width / picture->inkWidth, b.height / picture->inkHeight) * kEmojiFill;
    cairo_save(cr);
    cairo_translate(cr, b.x + b.width / 2, b.y + b.height / 2);
    cairo_scale(cr, k, k);
    cairo_translate(cr, -(1 + picture->inkWidth / 2), -(1 + picture->inkHeight / 2));
    cairo_set_source_surface(cr, picture->surface.get(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    cairo_restore(cr);
}

void LookPainter::image(cairo_t* cr, const Rect& box, cairo_surface_t* png) {
    const int iw = cairo_image_surface_get_width(png), ih = cairo_image_surface_get_height(png);
    if (iw <= 0 || ih <= 0) return;
    const double k = std::fmin(box.width / iw, box.height / ih);
    cairo_save(cr);
    cairo_translate(cr, box.x + (box.width - iw * k) / 2, box.y + (box.height - ih * k) / 2);
    cairo_scale(cr, k, k);
    cairo_set_source_surface(cr, png, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    cairo_restore(cr);
}

} // namespace rt
