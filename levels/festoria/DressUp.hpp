#pragma once
// What the two scenes of player level 3 (the dressing room and the hair styling) share: the cue words
// both tables hold beyond the party's common ones.

#include "episode/kit/CueTable.hpp"

namespace cw::festoria {

CueTable dressUpCues();

} // namespace cw::festoria
