#pragma once
// The stage as a player who knows only pictures reads it: the open bubbles (a balloon with a tail and the
// pictures its own bubble draws on it), where the hint finger points, the hand that is the pointer's own,
// and the things drawn to act on, with their glyphs and boxes. No instance names: only what is drawn.

#include "runtime/Geometry.hpp"
#include "tests/support/StageGeometry.hpp"

#include <cstddef>
#include <deque>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace cwtest {

using Glyphs = std::vector<std::string>;

bool has(const Glyphs& all, const std::string& g);
// Whether a drawn glyph shows `g`: it is `g`, or one of the figures joined in it (a mother holding a
// bottle shows the mother).
bool shows(const std::string& drawn, const std::string& g);
// An open hand: stroke, wipe, smooth.
bool isOpenHand(const std::string& g);
// The point moved onto the stage.
rt::Point onStage(rt::Point p);

// A thing as a child sees it: its glyphs in a row, the box they are drawn in, a shape's colour.
struct Thing {
    Glyphs glyphs;
    rt::Rect box, ink;
    rt::Color fill{0, 0, 0, 0};
    int order = 0;
    bool round = false; // a plain round shape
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

// One picture as it is drawn: its glyphs or drawn frame, where and how. Nothing in it says whose it is (no
// instance name, flag, owner or state of the engine), so that a player who reads only these knows what a
// child sees and no more.
struct Drawn {
    std::string text;              // the emoji drawn, or the name of the drawn frame's picture
    rt::Rect box;                  // on the stage
    rt::Point at;                  // where its own origin is drawn
    int order = 0;                 // later is on top
    rt::Color fill{0, 0, 0, 0};    // a shape's fill; clear where the picture has no shape
    bool opaque = false;           // a shape that hides what lies under it
    bool large = false;            // a shape of card size: a room, a popup, a card
    std::optional<rt::Point> tail; // a bubble's tail: where its wedge points
    bool mirroredX = false, mirroredY = false;
    rt::Rect shown;     // the part of `box` left drawn by a clip around it (a strip seen through a window)
    bool round = false; // a plain round shape: a disc, a dot

    bool operator==(const Drawn&) const = default;
};

// The pictures drawn on the stage now, in drawing order.
std::vector<Drawn> drawnNow();

// Which of `now` follow the pointer: each drawn `moved` away from where the same picture was `before`,
// the pointer having moved so in between.
std::vector<bool> following(const std::vector<Drawn>& before, const std::vector<Drawn>& now, rt::Point moved);

// The hand that follows the pointer is the pointer's own, not a hint: a lone hand seen to follow the
// pointer, or one drawn where such a hand was drawn from the pointer, at where the pointer is or lately was
// (a cursor may wait where a copy was lifted). What tells it is where it is drawn, never its origin.
class Cursor {
public:
    void moved(rt::Point p);
    // Learns where the hands that follow the pointer (`follows`) are drawn from it.
    void watch(const std::vector<Drawn>& now, const std::vector<bool>& follows);
    bool is(const Drawn& hand, bool follows) const;
    rt::Point at() const { return pointer_.empty() ? rt::Point{-100, -100} : pointer_.front(); }

private:
    std::deque<rt::Point> pointer_; // the latest pointer positions, newest first
    struct Look {
        std::string hand;
        rt::Point corner; // where its box's corner is drawn from the pointer
    };
    std::vector<Look> looks_; // each hand seen following the pointer
};

struct Scene {
    std::vector<Bubble> bubbles;
    std::optional<rt::Point> finger; // where the hint finger points: just past its tip
    std::vector<Thing> things;       // what is drawn to act on
    bool carrying = false;           // a copy follows the pointer
    Glyphs carried;
};

// The stage as drawn (`now`, with which pictures follow the pointer), read by a player whose own hand is
// `cursor`. With CW_PICTURE_DUMP set, every picture read is written to the error stream.
Scene readScene(const std::vector<Drawn>& now, const std::vector<bool>& follows, const Cursor& cursor);

} // namespace cwtest
