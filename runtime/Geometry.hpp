#pragma once
// Small value types for 2-D geometry: points, rectangles, colours and affine transforms.

#include <bit>
#include <cmath>
#include <cstdint>

namespace rt {

struct Point {
    double x = 0, y = 0;
    bool operator==(const Point&) const = default;
};

// The very same number, bit for bit: -0 and 0, or two NaNs, compare as == says yet may not give the same
// results; a kept answer is reused only for the very same input.
inline bool sameBits(double a, double b) {
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}
inline bool sameBits(Point a, Point b) {
    return sameBits(a.x, b.x) && sameBits(a.y, b.y);
}

struct Color {
    std::uint8_t r = 0, g = 0, b = 0, a = 255;
    bool operator==(const Color&) const = default;
};

struct Rect {
    double x = 0, y = 0, width = 0, height = 0;
    bool empty() const { return width <= 0 || height <= 0; }
    bool contains(double px, double py) const {
        return !empty() && px >= x && px <= x + width && py >= y && py <= y + height;
    }
    bool intersects(const Rect& o) const {
        return !empty() && !o.empty() && x <= o.x + o.width && o.x <= x + width && y <= o.y + o.height &&
               o.y <= y + height;
    }
    // The smallest rectangle holding both; an empty side contributes nothing.
    Rect united(const Rect& o) const {
        if (empty()) return o;
        if (o.empty()) return *this;
        double l = std::fmin(x, o.x), t = std::fmin(y, o.y);
        double r = std::fmax(x + width, o.x + o.width), b = std::fmax(y + height, o.y + o.height);
        return {l, t, r - l, b - t};
    }
    // The common part of both; empty when they do not overlap.
    Rect intersected(const Rect& o) const {
        double l = std::fmax(x, o.x), t = std::fmax(y, o.y);
        double r = std::fmin(x + width, o.x + o.width), b = std::fmin(y + height, o.y + o.height);
        if (r <= l || b <= t) return {};
        return {l, t, r - l, b - t};
    }
    Point center() const { return {x + width / 2, y + height / 2}; }
    bool operator==(const Rect&) const = default;
};

// x' = a x + c y + tx ; y' = b x + d y + ty
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Matrix fromProperties(double x, double y, double scaleX, double scaleY, double rotationDeg) {
        // Most objects are not rotated; skip the trigonometry for them (hit tests walk many objects).
        if (rotationDeg == 0) return {scaleX, 0, 0, scaleY, x, y};
        const double r = rotationDeg * M_PI / 180.0;
        const double cs = std::cos(r), sn = std::sin(r);
        return {cs * scaleX, sn * scaleX, -sn * scaleY, cs * scaleY, x, y};
    }
    // `m` first, then this
    Matrix operator*(const Matrix& m) const {
        return {a * m.a + c * m.b, b * m.a + d * m.b,        a * m.c + c * m.d,
                b * m.c + d * m.d, a * m.tx + c * m.ty + tx, b * m.tx + d * m.ty + ty};
    }
    Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Matrix inverted() const {
        const double det = a * d - b * c;
        if (det == 0) return {0, 0, 0, 0, 0, 0};
        const double ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    }
    // Bounding box of a transformed rectangle.
    Rect apply(const Rect& r) const {
        if (r.empty()) return {};
        Point p[4] = {apply(Point{r.x, r.y}), apply(Point{r.x + r.width, r.y}),
                      apply(Point{r.x, r.y + r.height}), apply(Point{r.x + r.width, r.y + r.height})};
        double l = p[0].x, t = p[0].y, rr = p[0].x, bb = p[0].y;
        for (auto& q : p) {
            l = std::fmin(l, q.x), t = std::fmin(t, q.y), rr = std::fmax(rr, q.x), bb = std::fmax(bb, q.y);
        }
        return {l, t, rr - l, bb - t};
    }
};

} // namespace rt
