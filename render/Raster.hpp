#pragma once
// A rasterised drawing and the scale steps rasters are made at.

#include "render/Surface.hpp"
#include "runtime/Geometry.hpp"

#include <cmath>
#include <cstddef>
#include <memory>

namespace rt {

// Pixel (0, 0) of `surface` lies at local point (originX, originY); one local unit spans `scale` pixels.
// An empty surface is a drawing with no pixels (remembered so it is not redrawn).
struct Raster {
    Surface surface;
    double originX = 0, originY = 0, scale = 1;
    // For looks: the library that owns the look; a look at a reused address of another library is stale.
    std::weak_ptr<const void> owner;

    std::size_t bytes() const { return surface.bytes(); }
    // Raster pixels to local coordinates.
    Matrix pixelToLocal() const { return {1 / scale, 0, 0, 1 / scale, originX, originY}; }
};

// Scales are bucketed in quarter steps of log2, so a scale tween reuses a handful of rasters and a raster
// is never more than about 9% off the scale it is shown at.
constexpr int kMinScaleBucket = -16, kMaxScaleBucket = 12; // 1/16 .. 8
inline int scaleBucket(double scale) {
    if (scale == 1) return 0;
    const int b = static_cast<int>(std::lround(std::log2(scale) * 4));
    return b < kMinScaleBucket ? kMinScaleBucket : b > kMaxScaleBucket ? kMaxScaleBucket : b;
}
inline double bucketScale(int bucket) {
    return bucket == 0 ? 1.0 : std::exp2(bucket / 4.0);
}

// How many pixels one local unit spans under `m` at most (0 for a degenerate transform).
inline double matrixScale(const Matrix& m) {
    if (m.b == 0 && m.c == 0) return std::fmax(std::fabs(m.a), std::fabs(m.d));
    return std::fmax(std::hypot(m.a, m.b), std::hypot(m.c, m.d));
}

} // namespace rt
