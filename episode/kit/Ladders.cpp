/*
 * Builds mood ladders as tables of steps, each pairing a label test with a target label or a
 * one-frame move, and in most cases a cue. The waiting ladders can swing between tense and
 * sobbing, while the jump ladders only lead upwards.
 */
#include "episode/kit/Ladders.hpp"

namespace cw::ladders {

MoodLadder heroine() {
    return heroineFamily("");
}
MoodLadder heroineJump() {
    return heroineJumpFamily("");
}

// The suffix goes on labels but not on cues: "2" gives "normal2" to "watch2" with the cue "watch".
// The frame-stepping rows are added only without a suffix.
MoodLadder heroineFamily(const std::string& s) {
    MoodLadder ladder{
        to(exact("normal" + s), "watch" + s, "watch"),
        to(exact("watch" + s), "tense" + s, "tense"),
        to(exact("tense" + s), "sobbing" + s, "sob"),
        to(exact("sobbing" + s), "tense" + s, "tense"),
    };
    if (!s.empty()) return ladder;
    return ladder.plus({
        nextFrame(contains("ExpNormal"), "tense"),
        nextFrame(contains("ExpTense"), "sob"),
        prevFrame(contains("ExpSobbing"), "tense"),
    });
}

// Skips the watching step: both "normal" and "watch" go straight to "tense", and nothing leads on
// from "sobbing".
MoodLadder heroineJumpFamily(const std::string& s) {
    MoodLadder ladder{
        to(exact("normal" + s), "tense" + s, "tense"),
        to(exact("watch" + s), "tense" + s, "tense"),
        to(exact("tense" + s), "sobbing" + s, "sob"),
    };
    if (!s.empty()) return ladder;
    return ladder.plus({
        nextFrame(contains("ExpNormal"), "tense"),
        nextFrame(contains("ExpTense"), "sob"),
    });
}

MoodLadder calmToTense(int families, bool expNormal) {
    MoodLadder ladder{to(exact("normal"), "tense")};
    // Two families add "normal1" to "tense1" and "normal2" to "tense2"; 0 adds none.
    for (int i = 1; i <= families; ++i)
        ladder = ladder.plus({to(exact("normal" + std::to_string(i)), "tense" + std::to_string(i))});
    if (expNormal) ladder = ladder.plus({nextFrame(contains("ExpNormal"))});
    return ladder;
}

MoodLadder threeStep(const std::string& tense, const std::string& sob, const std::string& tenseCue,
                     const std::string& sobCue) {
    // After the first step the asker alternates between the tense and sob labels and does not
    // return to "normal".
    return {
        to(exact("normal"), tense, tenseCue),
        to(exact(tense), sob, sobCue),
        to(exact(sob), tense, tenseCue),
    };
}

MoodLadder threeStepJump(const std::string& tense, const std::string& sob, const std::string& tenseCue,
                         const std::string& sobCue) {
    return {
        to(exact("normal"), tense, tenseCue),
        to(exact(tense), sob, sobCue),
    };
}

// "watch" has two rows whose conditions exclude each other: a called heroine grows tense, an
// uncalled one calms down without a cue. The Exp labels are matched with their case, so
// "Expnormal" here is not the "ExpNormal" of the bubble form's ladders.
MoodLadder hintHeroine(When backFromSobbing) {
    return {
        to(exact("normal"), "watch", "watch"),
        to(exact("watch"), "tense", "tense", When::Called),
        to(exact("watch"), "normal", "", When::NotCalled),
        to(exact("tense"), "sobbing", "sobbing", When::Called),
        to(exact("sobbing"), "tense", "tense", backFromSobbing),
        nextFrame(contains("Expnormal"), "tense", When::Called),
        nextFrame(contains("Exptense"), "sobbing"),
        prevFrame(contains("Expsobbing"), "tense"),
    };
}

// Unlike the waiting ladder, no row here names a When condition.
MoodLadder hintHeroineJump() {
    return {
        to(exact("normal"), "tense", "tense"),      to(exact("watch"), "tense", "tense"),
        to(exact("tense"), "sobbing", "sobbing"),   nextFrame(contains("Expnormal"), "tense"),
        nextFrame(contains("Exptense"), "sobbing"),
    };
}

} // namespace cw::ladders
