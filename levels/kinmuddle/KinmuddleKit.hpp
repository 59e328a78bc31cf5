#pragma once
// What the four levels of the sibling-quarrel episode share as data: the episode's row of kit settings,
// the cue words every level's table starts from, the constants every level starts from, and the mood
// ladders of Nuvi's label families.

#include "episode/kit/CueTable.hpp"
#include "episode/kit/KitSettings.hpp"
#include "episode/kit/LevelConstants.hpp"
#include "episode/kit/MoodLadder.hpp"

#include <string>
#include <vector>

namespace cw {

const KitSettings& kinmuddleKit();

// The mood and voice cues common to the four levels' tables.
CueTable commonCues();

// A level's constants: number, clock, fill window, bonus factor, the askers (Rufo's bubble where the
// level has one), the clip and label whose showing wins, and the copies that never fly home.
LevelConstants kinmuddleConstants(int number, int clock, int fillWindow, int bonusFactor, bool withRufo,
                                  std::string winClip, std::string winLabel);

// Nuvi's plain family ("normal", "watch", "tense", "sob", each followed by `suffix`): calm and watch
// swing while she is patient; while she waits she climbs to tense and sob and swings between them.
// `tenseAlways`: tense and sob also swing while she is patient.
MoodLadder plainFamily(const std::string& suffix = "", bool tenseAlways = false);
// The plain family stepping only while she waits: calm to watch, tense and sob, then the swing.
MoodLadder waitingFamily(const std::string& suffix = "");
// A three-label family (calm, tense, sob), stepping only while she waits.
MoodLadder threeFamily(const std::string& calmLabel, const std::string& tenseLabel,
                       const std::string& sobLabel);
// The wrong-drop jump of the plain family: calm or watch to tense, tense to sob.
MoodLadder plainJump(const std::string& suffix = "");
// The jump of a three-label family: calm to tense, tense to sob.
MoodLadder threeJump(const std::string& calmLabel, const std::string& tenseLabel,
                     const std::string& sobLabel);

} // namespace cw
