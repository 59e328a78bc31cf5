#pragma once
// What changed between two frames' drawing steps, as a set of whole-pixel rectangles. A step that
// differs at the same place in both lists damages where it was and where it is; steps past the
// shorter list damage their areas. A glowing group, a resampled raster or a clip that cuts pixels
// touched by damage is damaged whole (a halo depends on everything inside its group, and where samples
// and soft edges fall on the area painted), and damage touching such a clip is one rectangle. Repainting
// the damage, clipped, over the last frame gives exactly the pixels of a full repaint.

#include "render/DrawOp.hpp"

#include <cairo.h>

namespace rt {

class DamageRegion {
public:
    DamageRegion();
    ~DamageRegion();
    DamageRegion(const DamageRegion&) = delete;
    DamageRegion& operator=(const DamageRegion&) = delete;

    // The damage between `before` and `after` on a `width` by `height` frame.
    void compare(const DrawOps& before, const DrawOps& after, int width, int height);
    void everything(int width, int height);

    bool empty() const;
    // Damaged pixels (for statistics and tests).
    long area() const;
    const cairo_region_t* region() const { return region_; }
    // Whether the rectangle `r` (device pixels) touches the damage.
    bool touches(const Rect& r) const;

private:
    void add(const Rect& r);
    bool addWholeTouched(const DrawOps& ops, bool painted);
    void addExtents();

    cairo_region_t* region_;
    int width_ = 0, height_ = 0;
};

} // namespace rt
