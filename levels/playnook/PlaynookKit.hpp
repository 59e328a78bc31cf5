#pragma once
// Playnook's row of the level kit, and the cue words that all five of its levels share.

#include "episode/kit/CueTable.hpp"
#include "episode/kit/KitSettings.hpp"
#include "episode/kit/LevelConstants.hpp"

#include <string>

namespace cw::playnook {

const KitSettings& playnookKit();
// click, cry, watch, laugh, tense, sayno, sobbing, clap, drop, talk, appear, hurray, yeah, ok, dooropen,
// doorclose and momlaugh; each level adds its own words.
CueTable playnookCues();
// A nursery level's constants: its clock (shown, never counted down), bar step per served wish, bonus
// factor and the clip whose "happy" wins it; the heroine's bubble opens three frames after a post.
LevelConstants playnookConstants(int number, int clock, int barStep, int bonusFactor, std::string winClip);

} // namespace cw::playnook
