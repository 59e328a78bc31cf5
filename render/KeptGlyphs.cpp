#include "render/KeptGlyphs.hpp"

#include "render/KeptPictures.hpp"
#include "render/OneOffGlyphs.hpp"
#include "render/Surface.hpp"

#include <cmath>
#include <functional>
#include <memory>

namespace rt {
namespace {

// A glyph of one face at one size.
struct GlyphKey {
    cairo_font_face_t* face = nullptr;
    unsigned long index = 0;
    double size = 0;
    bool operator==(const GlyphKey&) const = default;
};
struct GlyphKeyHash {
    std::size_t operator()(const GlyphKey& k) const {
        return std::hash<const void*>()(k.face) ^ (std::hash<unsigned long>()(k.index) << 1) ^
               (std::hash<double>()(k.size) << 2);
    }
};

using FaceRef = std::shared_ptr<cairo_font_face_t>;

// A glyph drawn alone with its origin at whole pixel (left, top) of the picture. It holds its face, so
// that no other face takes the address its key names while it is kept.
struct GlyphPicture {
    Surface surface;
    int left = 0, top = 0;
    FaceRef face;
    std::size_t bytes() const { return surface.bytes() + sizeof(*this); }
};

GlyphPicture drawGlyph(cairo_scaled_font_t* shared, unsigned long index, FaceRef face) {
    cairo_glyph_t glyph{index, 0, 0};
    cairo_text_extents_t ink;
    cairo_scaled_font_glyph_extents(shared, &glyph, 1, &ink);
    // A pixel of room on each side for the antialiased edge.
    const int left = int(std::floor(-ink.x_bearing)) + 1, top = int(std::floor(-ink.y_bearing)) + 1;
    const int width = int(std::ceil(ink.x_bearing + ink.width)) + 1 + left;
    const int height = int(std::ceil(ink.y_bearing + ink.height)) + 1 + top;
    if (ink.width <= 0 || ink.height <= 0) return {{}, 0, 0, std::move(face)};
    Surface s = Surface::image(width, height);
    if (!s) return {{}, 0, 0, std::move(face)};
    cairo_t* cr = cairo_create(s.get());
    cairo_set_source_rgb(cr, 0, 0, 0);
    glyph.x = left;
    glyph.y = top;
    showGlyphsOneOff(cr, shared, {glyph});
    cairo_destroy(cr);
    oneOffDrawingDone();
    cairo_surface_flush(s.get());
    return {std::move(s), left, top, std::move(face)};
}

KeptPictures<GlyphKey, GlyphPicture, GlyphKeyHash>& keptGlyphs() {
    static KeptPictures<GlyphKey, GlyphPicture, GlyphKeyHash> glyphs(kKeptGlyphBytes);
    return glyphs;
}

std::shared_ptr<const GlyphPicture> glyphPicture(cairo_scaled_font_t* shared, unsigned long index) {
    cairo_matrix_t size;
    cairo_scaled_font_get_font_matrix(shared, &size);
    cairo_font_face_t* face = cairo_scaled_font_get_font_face(shared);
    return keptGlyphs().get(GlyphKey{face, index, size.yy}, [&] {
        return drawGlyph(shared, index, FaceRef(cairo_font_face_reference(face), cairo_font_face_destroy));
    });
}

} // namespace

void showLayoutFromKeptGlyphs(cairo_t* cr, PangoLayout* layout) {
    const bool drawn =
        eachRun(cr, layout, [cr](cairo_scaled_font_t* shared, const std::vector<cairo_glyph_t>& glyphs) {
            for (const cairo_glyph_t& g : glyphs) {
                const std::shared_ptr<const GlyphPicture> picture = glyphPicture(shared, g.index);
                if (!picture->surface) continue;
                // Where the glyph's origin falls on the target, at the whole pixel cairo draws it at.
                double x = g.x, y = g.y;
                cairo_user_to_device(cr, &x, &y);
                cairo_save(cr);
                cairo_identity_matrix(cr);
                cairo_set_source_surface(cr, picture->surface.get(), std::floor(x + 0.5) - picture->left,
                                         std::floor(y + 0.5) - picture->top);
                cairo_paint(cr);
                cairo_restore(cr);
            }
        });
    if (!drawn) pango_cairo_show_layout(cr, layout);
}

std::size_t keptGlyphBytes() {
    return keptGlyphs().bytes();
}

} // namespace rt
