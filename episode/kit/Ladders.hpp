#pragma once
// The mood ladders that many askers share, as data. Levels take them as they are, extend them with
// plus() or write their own tables; cue words are those of the level's cue table.

#include "episode/kit/MoodLadder.hpp"

namespace cw::ladders {

// Bubble form, per-character heroine: waiting steps and the wrong-drop jump.
MoodLadder heroine();
MoodLadder heroineJump();
// The same steps on a numbered family ("normal1", "watch1" ...), with the same cues.
MoodLadder heroineFamily(const std::string& suffix);
MoodLadder heroineJumpFamily(const std::string& suffix);

// An asker that only turns from calm to tense, without cue: "normal" -> "tense" and the numbered
// "normal1" .. "normal<families>" likewise; optionally a label containing "ExpNormal" one frame on.
MoodLadder calmToTense(int families = 0, bool expNormal = false);

// "normal" -> `tense` -> `sob` -> back to `tense`, with the three cues: the brothers of several episodes.
MoodLadder threeStep(const std::string& tense, const std::string& sob, const std::string& tenseCue,
                     const std::string& sobCue);
// Its wrong-drop jump: "normal" -> `tense`, `tense` -> `sob`.
MoodLadder threeStepJump(const std::string& tense, const std::string& sob, const std::string& tenseCue,
                         const std::string& sobCue);

// Hint form heroine (labels "Expnormal", "Exptense", "Expsobbing" in lower case), period per level;
// `backFromSobbing` says when "sobbing" steps back to "tense" (a heroine who sobs on until called).
MoodLadder hintHeroine(When backFromSobbing = When::Always);
MoodLadder hintHeroineJump();

} // namespace cw::ladders
