/*
 * Adds closed shapes to the caller's current cairo path, leaving fill or stroke to the caller, and
 * converts colours and matrices to the form cairo takes.
 */
#pragma once
// Cairo paths for the plain shapes looks, pills and hit-box outlines use.

#include "runtime/Geometry.hpp"

#include <cairo.h>
#include <cmath>

namespace rt {

inline void roundedRectPath(cairo_t* cr, const Rect& r, double radius) {
    // Corners may meet but not overlap: a 100 by 20 box asked for radius 30 gets 10.
    radius = std::fmin(radius, std::fmin(r.width, r.height) / 2);
    const double x0 = r.x, y0 = r.y, x1 = r.x + r.width, y1 = r.y + r.height;
    cairo_new_sub_path(cr);
    cairo_arc(cr, x1 - radius, y0 + radius, radius, -M_PI / 2, 0);
    cairo_arc(cr, x1 - radius, y1 - radius, radius, 0, M_PI / 2);
    cairo_arc(cr, x0 + radius, y1 - radius, radius, M_PI / 2, M_PI);
    cairo_arc(cr, x0 + radius, y0 + radius, radius, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

inline void ellipsePath(cairo_t* cr, const Rect& r) {
    if (r.empty()) return;
    // Restoring keeps the path, whose points are already in device space, but undoes the scale, so
    // a later stroke is not stretched.
    cairo_save(cr);
    cairo_translate(cr, r.x + r.width / 2, r.y + r.height / 2);
    cairo_scale(cr, r.width / 2, r.height / 2);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_close_path(cr);
    cairo_restore(cr);
}

inline void setSourceColor(cairo_t* cr, const Color& c, double alpha = 1) {
    cairo_set_source_rgba(cr, c.r / 255.0, c.g / 255.0, c.b / 255.0, c.a / 255.0 * alpha);
}

inline cairo_matrix_t toCairo(const Matrix& m) {
    return {m.a, m.b, m.c, m.d, m.tx, m.ty};
}

} // namespace rt
