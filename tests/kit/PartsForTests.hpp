#pragma once
// A test's hand on a level's parts, which a level itself sees read-only: the clock and the score set
// for a case (the last second, a score the stars rank). The hand itself is the kit's (LevelKit.hpp).

#include "episode/kit/LevelKit.hpp"

// The level's scoreboard, to set a case's clock and score.
inline cw::Scoreboard& scoreboardOf(cw::LevelKit& kit) {
    return cw::PartsForTests::scoreboard(kit);
}
