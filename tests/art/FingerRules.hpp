#pragma once
// The rules of a hint finger, the pointing hand a level draws to show a child what to do: while a wish is
// open, a tap or a drop at the finger's tip serves it (the tip lies on the zone that takes the drop, the
// thing to tap or the thing to pick up) and on the middle of the thing drawn there; and the finger lies
// on no button of the top bar and on no face.
// They judge a stage as read, so that a walkthrough's frames and a small scene built by a test are judged
// alike.

#include "Characters.hpp"
#include "StageReading.hpp"

#include <optional>
#include <string>
#include <vector>

namespace cw {
class LevelKit;
}

namespace cwtest {

// What serves a wish open now at a point: a drop lands on `object` (its bounds) or, `byTarget`, a tap
// reaches it (the object that takes input at the point is it or lies in it).
struct Serving {
    const rt::DisplayObject* object = nullptr;
    std::string name;
    bool byTarget = false;
};

// Where a wish is open: the places that serve it. Unset when no wish is open, or none the rows name
// serves it (the level's own code does).
using Wanted = std::optional<std::vector<Serving>>;

// What serves the wishes open now in the level of `kit`, by its rows: with a copy carried, the targets
// of the drops of that copy; else the things whose tap rows or pick rows serve, and the things whose
// pick (a row's, the level's pickables' or its pick switch's by copy name) lifts a copy a drop row of an
// open wish takes.
Wanted wantedNow(const cw::LevelKit& kit);

struct FingerFault {
    std::string subject, why;
    rt::Point tip; // of the finger at fault
};

// The faults of the hint fingers drawn on the stage: pointing glyphs outside the bubbles and outside what
// follows the pointer (the hand cursor, the copy carried), not hidden under a card. `judged` counts the
// fingers held against what serves a wish open.
std::vector<FingerFault> fingerFaults(const StageReading& r, const Wanted& wanted,
                                      const std::vector<Character>& characters,
                                      const std::vector<const rt::DisplayObject*>& skipped, int& judged);

} // namespace cwtest
