#include "render/OneOffGlyphs.hpp"

#include <atomic>
#include <vector>

namespace rt {
namespace {

// A font destroyed by its last user is held back by cairo, glyphs and all, among its 256 latest; making
// and dropping that many empty fonts lets the one-off fonts go. Done once per this many drawings.
constexpr unsigned kDrawingsPerRelease = 16;
constexpr int kCairoHeldFonts = 256;

void releaseHeldFonts() {
    cairo_font_face_t* face = cairo_user_font_face_create();
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_matrix_t identity;
    cairo_matrix_init_identity(&identity);
    for (int i = 0; i < kCairoHeldFonts; ++i) {
        cairo_matrix_t size;
        cairo_matrix_init_scale(&size, 1 + i, 1 + i);
        cairo_scaled_font_destroy(cairo_scaled_font_create(face, &size, &identity, options));
    }
    cairo_font_options_destroy(options);
    cairo_font_face_destroy(face);
}

bool hasUnknownGlyph(PangoLayout* layout) {
    for (GSList* l = pango_layout_get_lines_readonly(layout); l; l = l->next)
        for (GSList* r = static_cast<PangoLayoutLine*>(l->data)->runs; r; r = r->next) {
            const PangoGlyphString* glyphs = static_cast<PangoGlyphItem*>(r->data)->glyphs;
            for (int i = 0; i < glyphs->num_glyphs; ++i)
                if (glyphs->glyphs[i].glyph & PANGO_GLYPH_UNKNOWN_FLAG) return true;
        }
    return false;
}

// A font like `shared` that is no one else's: its options differ in the subpixel order, which only
// subpixel antialiasing reads (these fonts are drawn in grey or in colour), so it draws the same pixels
// but is a font of its own. The other four orders take turns; one seen again within a release keeps
// what it drew since that release, no more.
cairo_scaled_font_t* oneOffFont(cairo_scaled_font_t* shared) {
    static constexpr cairo_subpixel_order_t kOrders[] = {
        CAIRO_SUBPIXEL_ORDER_DEFAULT, CAIRO_SUBPIXEL_ORDER_RGB, CAIRO_SUBPIXEL_ORDER_BGR,
        CAIRO_SUBPIXEL_ORDER_VRGB, CAIRO_SUBPIXEL_ORDER_VBGR};
    static std::atomic<unsigned> turn{0};
    cairo_matrix_t fontMatrix, ctm;
    cairo_scaled_font_get_font_matrix(shared, &fontMatrix);
    cairo_scaled_font_get_ctm(shared, &ctm);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_scaled_font_get_font_options(shared, options);
    const cairo_subpixel_order_t own = cairo_font_options_get_subpixel_order(options);
    cairo_subpixel_order_t order = own;
    while (order == own)
        order = kOrders[turn.fetch_add(1) % 5];
    cairo_font_options_set_subpixel_order(options, order);
    cairo_scaled_font_t* font =
        cairo_scaled_font_create(cairo_scaled_font_get_font_face(shared), &fontMatrix, &ctm, options);
    cairo_font_options_destroy(options);
    return font;
}

// One run's glyphs from its baseline start (x, y), in user units, as Pango's cairo renderer places them.
std::vector<cairo_glyph_t> placedGlyphs(const PangoGlyphItem& run, double x, double y) {
    std::vector<cairo_glyph_t> glyphs;
    glyphs.reserve(run.glyphs->num_glyphs);
    int advance = 0;
    for (int i = 0; i < run.glyphs->num_glyphs; ++i) {
        const PangoGlyphInfo& g = run.glyphs->glyphs[i];
        if (g.glyph != PANGO_GLYPH_EMPTY) {
            const double gy = g.geometry.y_offset == 0 ? y : y + double(g.geometry.y_offset) / PANGO_SCALE;
            glyphs.push_back({g.glyph, x + double(advance + g.geometry.x_offset) / PANGO_SCALE, gy});
        }
        advance += g.geometry.width;
    }
    return glyphs;
}

} // namespace

void showGlyphsOneOff(cairo_t* cr, cairo_scaled_font_t* shared, const std::vector<cairo_glyph_t>& glyphs) {
    cairo_scaled_font_t* font = oneOffFont(shared);
    cairo_set_scaled_font(cr, font);
    cairo_show_glyphs(cr, glyphs.data(), int(glyphs.size()));
    cairo_set_scaled_font(cr, shared); // the context lets go of the one-off font
    cairo_scaled_font_destroy(font);
}

void oneOffDrawingDone() {
    static std::atomic<unsigned> drawings{0};
    if (drawings.fetch_add(1) % kDrawingsPerRelease == kDrawingsPerRelease - 1) releaseHeldFonts();
}

bool eachRun(cairo_t* cr, PangoLayout* layout, const RunDrawer& draw) {
    if (hasUnknownGlyph(layout)) return false;
    double ox = 0, oy = 0;
    if (cairo_has_current_point(cr)) cairo_get_current_point(cr, &ox, &oy);
    PangoLayoutIter* iter = pango_layout_get_iter(layout);
    do {
        PangoRectangle logical;
        pango_layout_iter_get_line_extents(iter, nullptr, &logical);
        const int baseline = pango_layout_iter_get_baseline(iter);
        int x = logical.x;
        for (GSList* r = pango_layout_iter_get_line_readonly(iter)->runs; r; r = r->next) {
            const auto& run = *static_cast<PangoGlyphItem*>(r->data);
            cairo_scaled_font_t* shared =
                pango_cairo_font_get_scaled_font(PANGO_CAIRO_FONT(run.item->analysis.font));
            if (shared)
                draw(shared, placedGlyphs(run, ox + double(x) / PANGO_SCALE,
                                          oy + double(baseline - run.y_offset) / PANGO_SCALE));
            x += pango_glyph_string_get_width(run.glyphs);
        }
    } while (pango_layout_iter_next_line(iter));
    pango_layout_iter_free(iter);
    return true;
}

void showLayoutOneOff(cairo_t* cr, PangoLayout* layout) {
    const bool drawn =
        eachRun(cr, layout, [cr](cairo_scaled_font_t* shared, const std::vector<cairo_glyph_t>& glyphs) {
            showGlyphsOneOff(cr, shared, glyphs);
        });
    if (drawn)
        oneOffDrawingDone();
    else
        pango_cairo_show_layout(cr, layout);
}

} // namespace rt
