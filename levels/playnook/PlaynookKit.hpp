#pragma once
// The nursery episode's row of the level kit, and the cue words that all five of its levels share.

#include "episode/kit/CueTable.hpp"
#include "episode/kit/KitSettings.hpp"

namespace cw {

const KitSettings& playnookKit();
// click, cry, watch, laugh, tense, sayno, sobbing, clap, drop, talk, appear, hurray, yeah, ok, dooropen,
// doorclose and momlaugh; each level adds its own words.
CueTable playnookCues();

} // namespace cw
