#pragma once
// What the four levels of Cradlewee share as data: the episode's row of kit
// settings, the cue words of the level frame, the heroine's mood ladders and the sweep of her loop sounds.

#include "episode/kit/Asker.hpp"
#include "episode/kit/CueTable.hpp"
#include "episode/kit/KitSettings.hpp"
#include "episode/kit/LevelConstants.hpp"
#include "episode/kit/MoodLadder.hpp"

#include <string>
#include <vector>

namespace cw::cradlewee {

const KitSettings& cradleweeKit();

// The constants every level starts from: level number, clock, fill bar, bonus, the frame's cues, and the
// popup whose Next button plays no click (its cue comes after the level has ended).
LevelConstants cradleweeConstants(int number, int clock, int fillWindow, int bonusFactor);

// The eight cue words of the level frame.
CueTable frameCues();
// The cue words that the first, third and fourth levels map alike (the second level has a short table
// of its own, in which the others' words stay silent).
CueTable sharedCues();
// The third and fourth levels' words for the infant's sounds and the rooms they share.
CueTable nurseryCues();

// The heroine's impatience and wrong-drop steps on the pose families named by their suffixes ("" for
// "normal", "watch" ...; "_left" for "normal_left" ...). `stopsOnClimb`: the climb from "watch" and from
// "tense" stops the sound of the label left (the first level leaves that to the next frame's sweep).
MoodLadder heroineLadder(const std::vector<std::string>& families, bool stopsOnClimb);
MoodLadder heroineJump(const std::vector<std::string>& families, bool stopsWatchOnClimb);
// Her loop sounds, each kept while she shows its label in one of the families (and `watchToo`).
std::vector<LoopGuard> heroineSweep(const std::vector<std::string>& families,
                                    const std::vector<std::string>& watchToo = {});
// The same four sounds, stopped whatever she shows (while she is carried).
std::vector<LoopGuard> moodSoundsStopped();

} // namespace cw::cradlewee
