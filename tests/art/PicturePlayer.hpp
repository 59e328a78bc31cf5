#pragma once
// A player who knows only what is drawn, as a small child does: the open bubbles' pictures and whom
// their tails point at, the hint finger, and the glyphs and boxes of the things on the stage. It knows
// no instance names, flags, drag state or parentage, no walkthroughs and no level code (it reads only the
// drawn pictures of tests/art/PictureScene), and it acts by pointer events at drawn places, at most one
// try a second.
//
// It tries the things it sees in an order of its own: put in order by where they are drawn and what they
// show, then shuffled by its seed (`strategy pictures SEED`), never in the order they are drawn, which a
// child does not see. Things alike for a try (as near, showing as much) come in that order too.
//
// Before each turn its hand moves a little, so that what follows the pointer (its own hand, a copy
// carried) is told apart. Each turn makes one try: with nothing carried, a held stir round a drawn round
// arrow through its marks, the spot the finger points at, the things drawn with a glyph of the bubble's
// picture (for a stroke, one stroke over them all or over the marks drawn), then the asker, then plain
// drawn spots nearest the asker; with a copy carried, the finger, marks drawn to serve one by one, the
// asker, the things the bubble shows, then plain spots. A bubble of STOP and a face is served by STOP
// while a turning picture shows that face. A try that changes nothing it sees is not made again for the
// same picture; a try that lifts a copy is made again until every place to put it has been tried.

#include <string>

namespace cwtest {

// The automatic player's strategy that plays a level so: `strategy pictures [SEED]` in a walkthrough.
extern const char* const kPicturePlayer;

// Registers the strategy once (later calls do nothing).
void registerPicturePlayer();

} // namespace cwtest
