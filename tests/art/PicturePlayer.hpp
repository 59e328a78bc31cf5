#pragma once
// A player who knows only what is drawn, as a small child does: the open bubbles' pictures and whom
// their tails point at, the hint finger, and the glyphs and boxes of the things on the stage. It knows
// no instance names, no walkthroughs and no level code, and it acts by pointer events at drawn places.
//
// Each turn it reads the stage (tests/art/StageReading) and makes one try: with nothing carried, the
// spot the finger points at, then the things drawn with a glyph of the bubble's picture, then the asker,
// then plain drawn spots nearest the asker; with a copy carried, the asker, the finger, the things the
// bubble shows, then plain spots. A try that changes nothing it sees is not made again for the same
// picture; a try that lifts a copy is made again until every place to put it has been tried.

#include <string>

namespace cwtest {

// The automatic player's strategy that plays a level so: `strategy pictures` in a walkthrough.
extern const char* const kPicturePlayer;

// Registers the strategy once (later calls do nothing).
void registerPicturePlayer();

} // namespace cwtest
