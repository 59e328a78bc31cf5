#pragma once
// What the four levels of Kinfold share as data: the episode's kit row (levels 3 and 4
// leave the pause button's frame alone and keep the popup's Next button on "unlocked"), the constants
// every level starts from, the cue words all four tables hold, and the askers: the heroine, her brother
// and their mother, each with the ladders and loop-sound guards of their level.

#include "episode/kit/Asker.hpp"
#include "episode/kit/CueTable.hpp"
#include "episode/kit/KitSettings.hpp"
#include "episode/kit/LevelConstants.hpp"
#include "episode/kit/MoodLadder.hpp"

#include <string>
#include <vector>

namespace cw::kinfold {

// Levels 1 and 2 press and release the pause button; levels 3 and 4 do not touch its frame and keep the
// popup's Next button on its "unlocked" frame.
const KitSettings& kinfoldKit(int level);

// Clock 240 seconds counting down, the first wish after 10 frames, bubbles after 5, happy pauses of 20,
// a fill window of `fillWindow` frames with a step every 8, 10 points a second left.
LevelConstants kinfoldConstants(int number, int fillWindow);

// The cue words of all four tables: the heroine's and the brother's moods, the pick, the drop, the laugh
// and the clap.
CueTable kinfoldCues();

// The heroine at `clip` (none: her first clip comes later). `carriedCopy`: her own copy, while which her
// mood sounds are stopped whatever she shows (levels 3 and 4).
AskerRow heroineAsker(const std::string& clip, const std::string& carriedCopy = {});

// The brother's ladder: "normal", "sad", "cry" and back to "sad"; with `cribFamily` also the family
// "normal1", "sad1", "cry1". The wrong drop only climbs.
MoodLadder brotherLadder(bool cribFamily);
MoodLadder brotherJump(bool cribFamily);
// His two mood sounds, each stopped unless he shows one of its labels.
AskerRow brotherAsker(const std::string& clip, bool cribFamily, std::vector<LabelTest> keepCry,
                      std::vector<LabelTest> keepSob);

// The mother, who only turns tense, on the calm labels given, with no sound.
AskerRow motherAsker(const std::string& clip,
                     const std::vector<std::pair<std::string, std::string>>& calmToTense);

} // namespace cw::kinfold
