#pragma once
// The stage as a player who knows only pictures reads it: the open bubbles (a balloon with a tail and the
// pictures its own bubble draws on it), where the hint finger points, the hand that is the pointer's own,
// and the things drawn to act on, with their glyphs and boxes. No instance names: only what is drawn.

#include "runtime/Geometry.hpp"

#include <cstddef>
#include <deque>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace rt {
class DisplayObject;
}

namespace cwtest {

using Glyphs = std::vector<std::string>;

inline constexpr rt::Rect kStage{0, 0, 800, 480};

bool has(const Glyphs& all, const std::string& g);
// Whether a drawn glyph shows `g`: it is `g`, or one of the figures joined in it (a mother holding a
// bottle shows the mother).
bool shows(const std::string& drawn, const std::string& g);
// An open hand: stroke, wipe, smooth.
bool isOpenHand(const std::string& g);
// How far a point lies from a box (0 inside it).
double distance(rt::Point p, const rt::Rect& r);
// The point moved onto the stage.
rt::Point onStage(rt::Point p);

// A thing as a child sees it: its glyphs in a row, the box they are drawn in, a shape's colour.
struct Thing {
    Glyphs glyphs;
    rt::Rect box, ink;
    rt::Color fill{0, 0, 0, 0};
    int order = 0;
};

// Where a child taps glyph `i` of a thing: its place in the row the renderer draws.
rt::Point glyphAt(const Thing& t, std::size_t i);

// An open bubble: its balloon, the tip of its tail, and the glyphs of the picture on it.
struct Bubble {
    rt::Rect balloon;
    rt::Point tip;
    Glyphs wish;
    std::string picture;
};

// The hand that follows the pointer is the pointer's own, not a hint: a hand drawn beside its origin (its
// fingertip at the pointer), with that origin where the pointer is or lately was (a cursor may wait where
// a copy was lifted). Once seen so, always so.
class Cursor {
public:
    void moved(rt::Point p);
    bool is(const rt::DisplayObject* hand, rt::Point origin, const rt::Rect& box);

private:
    std::deque<rt::Point> pointer_; // the latest pointer positions, newest first
    std::set<const rt::DisplayObject*> known_;
};

struct Scene {
    std::vector<Bubble> bubbles;
    std::optional<rt::Point> finger; // where the hint finger points: just past its tip
    std::vector<Thing> things;       // what is drawn to act on
    bool carrying = false;           // a copy follows the pointer
    Glyphs carried;
};

// The stage now, as read by a player whose own hand is `cursor`; `level` is the level being played.
// With CW_PICTURE_DUMP set, every picture read is written to the error stream.
Scene readScene(Cursor& cursor, const rt::DisplayObject& level);

} // namespace cwtest
