#pragma once
// The geometry the art tests and the picture player measure the stage by: the stage's rectangle, a box as
// a failure message writes it, overlaps, areas and distances, what an opaque shape drawn later hides, and
// where a finger's tip is. One rule each, so that two checks never disagree about what a child sees.

#include "runtime/Geometry.hpp"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

namespace cwtest {

inline constexpr rt::Rect kStage{0, 0, 800, 480};

// "x,y wxh", to the pixel.
inline std::string at(const rt::Rect& r) {
    return std::to_string(std::lround(r.x)) + "," + std::to_string(std::lround(r.y)) + " " +
           std::to_string(std::lround(r.width)) + "x" + std::to_string(std::lround(r.height));
}
// "x,y", to the pixel.
inline std::string at(rt::Point p) {
    return std::to_string(std::lround(p.x)) + "," + std::to_string(std::lround(p.y));
}

inline double area(const rt::Rect& r) {
    return r.empty() ? 0 : r.width * r.height;
}

// The area two boxes share.
inline double overlap(const rt::Rect& a, const rt::Rect& b) {
    return area(a.intersected(b));
}

// How far a point lies from a box (0 inside it).
inline double distance(rt::Point p, const rt::Rect& r) {
    const double dx = std::fmax(std::fmax(r.x - p.x, 0.0), p.x - (r.x + r.width));
    const double dy = std::fmax(std::fmax(r.y - p.y, 0.0), p.y - (r.y + r.height));
    return std::hypot(dx, dy);
}

// How far apart two boxes lie (0 where they touch or overlap).
inline double gap(const rt::Rect& a, const rt::Rect& b) {
    const double dx = std::fmax(0.0, std::fmax(a.x - (b.x + b.width), b.x - (a.x + a.width)));
    const double dy = std::fmax(0.0, std::fmax(a.y - (b.y + b.height), b.y - (a.y + a.height)));
    return std::hypot(dx, dy);
}

// Whether the middle of `inner` lies in `outer`.
inline bool middleIn(const rt::Rect& inner, const rt::Rect& outer) {
    const rt::Point mid = inner.center();
    return outer.contains(mid.x, mid.y);
}

// Whether all of a box lies on the stage (to the half pixel).
inline bool wholeOnStage(const rt::Rect& box) {
    const rt::Rect shown = box.intersected(kStage);
    return shown.width >= box.width - 0.5 && shown.height >= box.height - 0.5;
}

// How much of a box an opaque shape drawn over it must cover to hide it.
enum class Hides {
    Middle, // its middle: a thing whose middle is under a card is taken for gone
    Any,    // more than the rim two drawings share: a caption partly under a card is gone with its screen
};
inline constexpr double kRimArea = 4; // px² two drawings may share at their antialiased edges

// Whether one of `shapes` (each with a box, a drawing order and whether it is opaque) that `counts` drawn
// after `order` hides `box` as `how` says: the room under a close-up, the level under its popup.
template <class Shapes, class Counts>
bool coveredByOpaque(const rt::Rect& box, int order, const Shapes& shapes, Counts counts,
                     Hides how = Hides::Middle) {
    return std::any_of(std::begin(shapes), std::end(shapes), [&](const auto& o) {
        if (!o.opaque || o.order <= order || !counts(o)) return false;
        return how == Hides::Middle ? middleIn(box, o.box) : overlap(box, o.box) > kRimArea;
    });
}

// The side of its glyph square a pointing finger's tip is on (x, y from -1 to 1), as drawn: a mirrored look
// points the other way. None for a glyph that does not point.
inline std::optional<rt::Point> pointingSide(std::string glyph, bool mirroredX = false,
                                             bool mirroredY = false) {
    static const std::string kSelector = "\xEF\xB8\x8F"; // U+FE0F, the emoji form of ☝
    if (glyph.ends_with(kSelector)) glyph.resize(glyph.size() - kSelector.size());
    std::optional<rt::Point> side;
    if (glyph == "👇") side = rt::Point{0, 1};
    if (glyph == "👆" || glyph == "☝") side = rt::Point{0, -1};
    if (glyph == "👉") side = rt::Point{1, 0};
    if (glyph == "👈") side = rt::Point{-1, 0};
    if (side && mirroredX) side->x = -side->x;
    if (side && mirroredY) side->y = -side->y;
    return side;
}

// Where the tip of a pointing finger inked in `ink` is: the middle of the side it points to, `past` px
// beyond it. None for a glyph that does not point.
inline std::optional<rt::Point> fingerTip(const std::string& glyph, const rt::Rect& ink,
                                          bool mirroredX = false, bool mirroredY = false, double past = 0) {
    const std::optional<rt::Point> side = pointingSide(glyph, mirroredX, mirroredY);
    if (!side) return std::nullopt;
    const rt::Point c = ink.center();
    return rt::Point{c.x + side->x * (ink.width / 2 + past), c.y + side->y * (ink.height / 2 + past)};
}

} // namespace cwtest
