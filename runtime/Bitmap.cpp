/*
 * Allocates and fills pixel buffers, hands drawing to one process-wide painter installed from
 * outside, and sizes a bitmap's box from its pixel data.
 */
#include "runtime/Bitmap.hpp"

namespace rt {

namespace {
BitmapData::Painter& painter() {
    static auto* p = new BitmapData::Painter;
    return *p;
}
} // namespace

// Negative sizes become 0. An opaque bitmap forces full alpha: fill 0x00112233 is stored as
// 0xFF112233.
BitmapData::BitmapData(int width, int height, bool transparent, std::uint32_t fill)
    : width_(width > 0 ? width : 0), height_(height > 0 ? height : 0),
      pixels_(static_cast<std::size_t>(width_) * height_, transparent ? fill : (fill | 0xFF000000u)) {}

void BitmapData::draw(const DisplayObject& source) {
    if (painter()) painter()(source, *this);
}

void BitmapData::setPainter(Painter p) {
    painter() = std::move(p);
}

Rect Bitmap::ownBounds() const {
    if (!bitmapData) return {};
    return {0, 0, static_cast<double>(bitmapData->width()), static_cast<double>(bitmapData->height())};
}

} // namespace rt
