#pragma once
// A counted reference to a cairo image surface, so caches, logs and painters can share one raster.

#include <cairo.h>

#include <cstddef>
#include <utility>

namespace rt {

class Surface {
public:
    Surface() = default;
    // Takes over a reference the caller owns (as cairo's create functions return it).
    static Surface adopt(cairo_surface_t* s) { return Surface(s); }
    // Image surface of the given pixel size; null when cairo refuses it.
    static Surface image(int width, int height);

    Surface(const Surface& o) : s_(o.s_ ? cairo_surface_reference(o.s_) : nullptr) {}
    Surface(Surface&& o) noexcept : s_(std::exchange(o.s_, nullptr)) {}
    Surface& operator=(Surface o) noexcept {
        std::swap(s_, o.s_);
        return *this;
    }
    ~Surface() {
        if (s_) cairo_surface_destroy(s_);
    }

    cairo_surface_t* get() const { return s_; }
    explicit operator bool() const { return s_ != nullptr; }
    int width() const { return s_ ? cairo_image_surface_get_width(s_) : 0; }
    int height() const { return s_ ? cairo_image_surface_get_height(s_) : 0; }
    std::size_t bytes() const { return s_ ? std::size_t(cairo_image_surface_get_stride(s_)) * height() : 0; }

private:
    explicit Surface(cairo_surface_t* s) : s_(s) {}
    cairo_surface_t* s_ = nullptr;
};

inline Surface Surface::image(int width, int height) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(s);
        return {};
    }
    return adopt(s);
}

} // namespace rt
