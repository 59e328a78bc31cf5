#pragma once
// The characters a level draws: the people, babies and pets a child looks at, found by the names the
// level art gives them (every episode names its cast the same way: "nuvi2", "Drufo" for a carried copy,
// "innerMom" for a part of a holder), together with the clips the level's askers use. Each has the box
// it draws (less any other character it holds, a nanny with Rufo on her arm) and its face.

#include "StageReading.hpp"

#include <optional>
#include <string>
#include <vector>

namespace cw {
class LevelKit;
class Asker;
} // namespace cw

namespace cwtest {

struct Character {
    const rt::DisplayObject* clip = nullptr;
    std::string name; // its path in the level
    rt::Rect box;     // what it draws on the stage
    rt::Rect face;    // the first glyph of its largest picture, where a child sees its face
    std::vector<const cw::Asker*> askers; // the askers it is, if any
};

// The characters drawn now, by the stage as read.
std::vector<Character> charactersOn(const cw::LevelKit& kit, const StageReading& stage);

// The clip of the character who asks: its clip in use while it draws, its own copy while carried, else
// the place it is drawn at.
const rt::DisplayObject* askerClip(const cw::LevelKit& kit, const cw::Asker& a, const StageReading& stage);

// A path from the level down, without the instance numbers that differ from run to run.
std::string pathIn(const rt::DisplayObject& o, const rt::DisplayObject& level);

// The row of glyphs an emoji picture draws in its box: the renderer fits them in, centred.
rt::Rect inkOf(const rt::Rect& box, const std::string& emoji);

// What a picture seen draws: the row of glyphs of an emoji, else (a shape, a drawn picture) its box.
rt::Rect inkOf(const Seen& s);

// Where the tip of a pointing finger seen is (tests/support/StageGeometry.hpp: fingerTip), or none for a
// picture that is not one pointing finger.
std::optional<rt::Point> tipOf(const Seen& s);

// The face in an emoji picture's first glyph: the square the glyph fills in its box (the renderer fits the
// row of glyphs in), less its margin.
rt::Rect firstGlyph(const rt::Rect& box, const std::string& emoji);

} // namespace cwtest
