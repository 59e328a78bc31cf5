#include "render/DamageRegion.hpp"

#include <algorithm>
#include <cmath>

namespace rt {
namespace {

bool sameMatrix(const Matrix& a, const Matrix& b) {
    return a.a == b.a && a.b == b.b && a.c == b.c && a.d == b.d && a.tx == b.tx && a.ty == b.ty;
}

// A device edge as a whole pixel, clamped in floating point first: bounds of any size (a huge scale, an
// overflow to infinity) convert without overflowing an int.
int pixelEdge(double v, int lo, int hi) {
    return static_cast<int>(std::clamp(v, static_cast<double>(lo), static_cast<double>(hi)));
}

// Whole pixels around the area, one more on each side (antialiased edges and resampling touch the pixel
// they start in), within a margin of `width` by `height`; nothing for an area that is not a number.
bool pixelBox(const Rect& r, int width, int height, cairo_rectangle_int_t& box) {
    if (r.empty() || std::isnan(r.x + r.width) || std::isnan(r.y + r.height)) return false;
    const int x0 = pixelEdge(std::floor(r.x) - 1, -2, width + 2),
              y0 = pixelEdge(std::floor(r.y) - 1, -2, height + 2);
    const int x1 = pixelEdge(std::ceil(r.x + r.width) + 1, -2, width + 2);
    const int y1 = pixelEdge(std::ceil(r.y + r.height) + 1, -2, height + 2);
    box = {x0, y0, x1 - x0, y1 - y0};
    return x1 > x0 && y1 > y0;
}

} // namespace

bool DrawOp::samePainting(const DrawOp& o) const {
    if (kind != o.kind || !(bounds == o.bounds)) return false;
    switch (kind) {
    case Kind::Blit:
        // A bitmap's surface is made afresh each frame over its pixels: its digest says whether it changed.
        return (content ? content == o.content : surface.get() == o.surface.get()) &&
               sameMatrix(matrix, o.matrix) && alpha == o.alpha && smooth == o.smooth;
    case Kind::ClipBegin:
        return sameMatrix(matrix, o.matrix) && rect == o.rect;
    case Kind::GlowBegin:
        if (!(rect == o.rect) || alpha != o.alpha || filters.size() != o.filters.size()) return false;
        for (std::size_t i = 0; i < filters.size(); ++i) {
            const GlowFilter &a = filters[i], &b = o.filters[i];
            if (!(a.color == b.color) || a.alpha != b.alpha || a.blurX != b.blurX || a.blurY != b.blurY ||
                a.strength != b.strength)
                return false;
        }
        return true;
    case Kind::ClipEnd:
    case Kind::GlowEnd:
        return true;
    }
    return false;
}

DamageRegion::DamageRegion() : region_(cairo_region_create()) {}

DamageRegion::~DamageRegion() {
    cairo_region_destroy(region_);
}

void DamageRegion::add(const Rect& r) {
    cairo_rectangle_int_t box;
    if (!pixelBox(r, width_, height_, box)) return;
    const int x0 = std::max(0, box.x), y0 = std::max(0, box.y);
    const int x1 = std::min(width_, box.x + box.width), y1 = std::min(height_, box.y + box.height);
    if (x1 <= x0 || y1 <= y0) return;
    box = {x0, y0, x1 - x0, y1 - y0};
    cairo_region_union_rectangle(region_, &box);
}

void DamageRegion::everything(int width, int height) {
    width_ = width;
    height_ = height;
    cairo_region_destroy(region_);
    const cairo_rectangle_int_t all{0, 0, width, height};
    region_ = cairo_region_create_rectangle(&all);
}

void DamageRegion::compare(const DrawOps& before, const DrawOps& after, int width, int height) {
    width_ = width;
    height_ = height;
    cairo_region_destroy(region_);
    region_ = cairo_region_create();
    const std::size_t common = std::min(before.size(), after.size());
    for (std::size_t i = 0; i < common; ++i) {
        if (before[i].samePainting(after[i])) continue;
        add(before[i].bounds);
        add(after[i].bounds);
    }
    for (std::size_t i = common; i < before.size(); ++i)
        add(before[i].bounds);
    for (std::size_t i = common; i < after.size(); ++i)
        add(after[i].bounds);
    // What damage touches of a group, a resampled raster or a clip that cuts pixels is repainted whole;
    // that may reach further ones.
    for (long area = -1; area != this->area();) {
        area = this->area();
        addWholeTouched(before, false);
        if (addWholeTouched(after, true)) addExtents();
    }
}

// A glowing group's halo depends on everything inside it, and a resampled raster's samples are placed
// from the area it is painted over: a part of either painted alone can differ by a rounding from the same
// part painted whole. The soft edges of a clip that cuts pixels are cut again where the damage's
// rectangles meet inside it, so damage that touches one is a single rectangle. Only the painted steps'
// rasters and clips count. Whether a clip that cuts pixels was touched.
bool DamageRegion::addWholeTouched(const DrawOps& ops, bool painted) {
    bool cutClip = false;
    for (const DrawOp& op : ops) {
        const bool group = op.kind == DrawOp::Kind::GlowBegin;
        if (!(group || (painted && op.smooth)) || !touches(op.bounds)) continue;
        add(op.bounds);
        cutClip = cutClip || op.kind == DrawOp::Kind::ClipBegin;
    }
    return cutClip;
}

void DamageRegion::addExtents() {
    cairo_rectangle_int_t all;
    cairo_region_get_extents(region_, &all);
    cairo_region_union_rectangle(region_, &all);
}

bool DamageRegion::empty() const {
    return cairo_region_is_empty(region_);
}

long DamageRegion::area() const {
    long total = 0;
    for (int i = 0, n = cairo_region_num_rectangles(region_); i < n; ++i) {
        cairo_rectangle_int_t r;
        cairo_region_get_rectangle(region_, i, &r);
        total += long(r.width) * r.height;
    }
    return total;
}

bool DamageRegion::touches(const Rect& r) const {
    cairo_rectangle_int_t box;
    return pixelBox(r, width_, height_, box) &&
           cairo_region_contains_rectangle(region_, &box) != CAIRO_REGION_OVERLAP_OUT;
}

} // namespace rt
