#pragma once
// A test's hand on a level's parts, which a level itself sees read-only: the clock and the score set
// for a case (the last second, a score the stars rank).

#include "episode/kit/LevelKit.hpp"

namespace cw {

struct PartsForTests {
    static Scoreboard& scoreboard(LevelKit& kit) { return kit.scoreboardToChange(); }
};

} // namespace cw

// The level's scoreboard, to set a case's clock and score.
inline cw::Scoreboard& scoreboardOf(cw::LevelKit& kit) {
    return cw::PartsForTests::scoreboard(kit);
}
