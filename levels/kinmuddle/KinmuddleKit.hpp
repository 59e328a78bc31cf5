#pragma once
// What the four levels of Kinmuddle share as data: the episode's row of kit settings,
// the cue words every level's table starts from, the constants every level starts from, and the mood
// ladders of Nuvi's label families.

#include "episode/kit/CueTable.hpp"
#include "episode/kit/KitSettings.hpp"
#include "episode/kit/LevelConstants.hpp"
#include "episode/kit/MoodLadder.hpp"
#include "episode/kit/SingleWishKit.hpp"

#include <string>
#include <utility>
#include <vector>

namespace cw::kinmuddle {

const KitSettings& kinmuddleKit();

// The single-wish row every level shares: the askers by prefix, the three characters' places, a wish
// served once, a wrong drop that costs only after a bubble opened for the wish, open bubbles that let
// taps through, and the sweep of Nuvi's mood sounds on her places up to `sweptUpTo`.
SingleWishRow kinmuddleRow(int sweptUpTo = 3);

// A nanny place's calm labels and their tense twins: her one-rung ladder, and her wrong-drop jump that
// tenses a calm label and holds a tense one (both cost the bar).
using Pairs = std::vector<std::pair<std::string, std::string>>;
MoodLadder nannyLadder(const Pairs& pairs);
MoodLadder nannyJump(const Pairs& pairs);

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

} // namespace cw::kinmuddle
