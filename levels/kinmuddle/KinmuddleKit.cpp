/*
 * Builds the rule tables and constants that the episode's levels are assembled from. The ladder
 * functions for Nuvi go through rung(), which ties one exact label to a target label, a cue word,
 * a condition and the sounds to stop, while the nanny's are made from label pairs.
 * kinmuddleConstants() takes in the cue table made by commonCues(), and its sound guards for Nuvi
 * name the same four sounds as the sweep in kinmuddleRow().
 */
#include "KinmuddleKit.hpp"

#include "episode/kit/HeroineCues.hpp"
#include "levels/kinmuddle/KinmuddleKitRow.hpp"
#include "sound/catalogues/KinmuddleSounds.hpp"

namespace cw::kinmuddle {

namespace {

using S = KinmuddleSounds;

// The stops are assigned after cw::to has made the rule and replace whatever list it holds, so
// leaving the argument out gives an empty list.
LadderRule rung(const std::string& from, const std::string& label, std::string cue, When when,
                std::vector<int> stops = {}) {
    LadderRule r = cw::to(exact(from), label, std::move(cue), when);
    r.stops = std::move(stops);
    return r;
}

} // namespace

const KitSettings& kinmuddleKit() {
    static const KitSettings row = kinmuddleKitRow();
    return row;
}

SingleWishRow kinmuddleRow(int sweptUpTo) {
    // One flag drives both mood settings: Nuvi and the nanny keep moods by place and leave when
    // carried, Rufo does neither. The clip names run from 1 to 7, so the stem "baby" gives baby1
    // to baby7.
    auto places = [](const std::string& who, const std::string& stem, bool moods) {
        PlaceRow row{.who = who, .moodsByPlace = moods, .leavesWhenCarried = moods};
        for (int n = 1; n <= 7; ++n)
            row.clips.push_back(stem + std::to_string(n));
        return row;
    };
    SingleWishRow r;
    r.prefixes = {{"h", "H"}, {"m_", "M"}};
    r.otherAsker = "N";
    r.places = {places("H", "baby", true), places("N", "nanny", true), places("M", "rufo", false)};
    // Each number lists the clips it goes without, spelled as places() builds them. Entry 1 leaves
    // baby1 to baby6, all seven nanny places and no rufo place; entry 4 leaves baby1 to baby5,
    // nanny1 to nanny5 and rufo1.
    r.placesWithout = {
        {1, {"baby7", "rufo1", "rufo2", "rufo3", "rufo4", "rufo5", "rufo6", "rufo7"}},
        {2, {"baby5", "baby6", "baby7", "rufo3", "rufo4", "rufo5", "rufo6", "rufo7"}},
        {3, {"baby5", "baby6", "baby7", "nanny6", "nanny7"}},
        {4, {"baby6", "baby7", "nanny6", "nanny7", "rufo2", "rufo3", "rufo4", "rufo5", "rufo6", "rufo7"}},
    };
    r.servesOnce = true;
    r.costsAfterOpening = true;
    r.openingLetsTapsThrough = true;
    r.timersRunInWinFrame = true;
    // The keep tests look for part of a label, so suffixed labels of Nuvi's families count as
    // well, whereas the ladder rungs match a whole label.
    r.sweeps = {PlaceSweep{.who = "H",
                           .upTo = sweptUpTo,
                           .guards = {LoopGuard{.cue = "stopCry", .keep = {contains("cry")}},
                                      LoopGuard{.cue = "stopSob", .keep = {contains("sob")}},
                                      LoopGuard{.id = S::SOUND_WATCH, .keep = {contains("watch")}},
                                      LoopGuard{.id = S::SOUND_TENSED, .keep = {contains("tense")}}}}};
    return r;
}

// plus() hands back the extended ladder, so its result must be assigned or the rule is lost. Two
// pairs give two rules, and an empty list gives an empty ladder.
MoodLadder nannyLadder(const Pairs& pairs) {
    MoodLadder ladder;
    for (const auto& [calmLabel, tenseLabel] : pairs)
        ladder = ladder.plus({cw::to(exact(calmLabel), tenseLabel)});
    return ladder;
}

// Adds two rules for each pair. The stay rule gives the tense label a match of its own, so a
// second wrong drop finds a rule and leaves the label as it is.
MoodLadder nannyJump(const Pairs& pairs) {
    MoodLadder ladder;
    for (const auto& [calmLabel, tenseLabel] : pairs)
        ladder = ladder.plus({cw::to(exact(calmLabel), tenseLabel), stay(exact(tenseLabel))});
    return ladder;
}

// Extends the heroine cues built from the episode's sound table. A word starting with "stop"
// silences its sound and the others play theirs, so a pose brackets its speech with "talk" and
// "stopTalk".
CueTable commonCues() {
    CueTable cues = heroineCues(S::table());
    return cues.add({{"talk", play(S::SOUND_TALK)},
                     {"stopTalk", stop(S::SOUND_TALK)},
                     {"stopClap", stop(S::SOUND_CLAP)},
                     {"rufoCry", play(S::SOUND_CRYM)},
                     {"rufoSleep", play(S::SOUND_SLEEPM)},
                     {"rufoLaugh", play(S::SOUND_LAUGHM)},
                     {"rufoSob", play(S::SOUND_SOBM)}});
}

LevelConstants kinmuddleConstants(int number, int clock, int fillWindow, int bonusFactor, bool withRufo,
                                  std::string winClip, std::string winLabel) {
    LevelConstants c;
    c.number = number;
    c.clock = clock;
    c.fillPeriod = 2;
    c.fillWindow = fillWindow;
    c.bonusFactor = bonusFactor;
    c.bubbleDelay = 5;
    c.happyPause = 20;
    // Nuvi's mood reaction is set to run every frame, and the nanny's costs only on a jump. The
    // suffixes H, N and M are the keys by which KinmuddleLevel finds its askers, so they must stay
    // as they are.
    c.askers = {AskerRow{.suffix = "H",
                         .bubble = "hintH",
                         .tick = "BabyReaction",
                         .period = 60,
                         .runs = TickRuns::EveryFrame,
                         .copy = "Dbaby",
                         .moodSounds = {LoopGuard{.cue = "stopCry"}, LoopGuard{.cue = "stopSob"},
                                        LoopGuard{.id = S::SOUND_WATCH}, LoopGuard{.id = S::SOUND_TENSED}}},
                AskerRow{.suffix = "N",
                         .bubble = "hintN",
                         .tick = "nannyReaction",
                         .period = 60,
                         .costsOnlyOnJump = true,
                         .copy = "Dnanny"}};
    // Rufo's row has no tick, copy or mood sounds and does not cost the bar. It comes last, after
    // H and N.
    if (withRufo)
        c.askers.push_back(AskerRow{.suffix = "M", .bubble = "hintM", .period = 60, .costsBar = false});
    c.winClip = std::move(winClip);
    c.winLabel = std::move(winLabel);
    c.winCues = {}; // the win stops every effect itself
    // Drufo is listed whether or not withRufo is set, because that flag governs only his asker
    // row.
    c.noReturn = {"Dbaby", "Dnanny", "Drufo"};
    c.cues = commonCues();
    return c;
}

// While she waits, the labels run normal, watch, tense, sob, then tense and sob in turn. While she
// is patient, normal and watch alternate, and a label already at tense or sob holds unless
// tenseAlways is set. The two rungs out of watch have opposite conditions, so only one of them can
// apply at a time. With the suffix "_new" the first rung goes from "normal_new" to "watch_new".
MoodLadder plainFamily(const std::string& suffix, bool tenseAlways) {
    const std::string n = "normal" + suffix, w = "watch" + suffix, t = "tense" + suffix, b = "sob" + suffix;
    const When deep = tenseAlways ? When::Always : When::Called;
    return {rung(n, w, "watch", When::Always), rung(w, t, "tense", When::Called),
            rung(w, n, "", When::NotCalled, {S::SOUND_WATCH}), rung(t, b, "sob", deep),
            rung(b, t, "tense", deep, {S::SOUND_SOB})};
}

// With every rung conditional on Called, a patient Nuvi keeps whatever label she has. No rung
// leads back to normal or watch, so something outside the ladder has to calm her.
MoodLadder waitingFamily(const std::string& suffix) {
    const std::string n = "normal" + suffix, w = "watch" + suffix, t = "tense" + suffix, b = "sob" + suffix;
    return {rung(n, w, "watch", When::Called), rung(w, t, "tense", When::Called),
            rung(t, b, "sob", When::Called), rung(b, t, "tense", When::Called, {S::SOUND_SOB})};
}

// Takes whole labels instead of a suffix, for label sets that do not follow the plain naming. The
// calm label is never a target here.
MoodLadder threeFamily(const std::string& calmLabel, const std::string& tenseLabel,
                       const std::string& sobLabel) {
    return {rung(calmLabel, tenseLabel, "tense", When::Called),
            rung(tenseLabel, sobLabel, "sob", When::Called),
            rung(sobLabel, tenseLabel, "tense", When::Called, {S::SOUND_SOB})};
}

// A jump applies whether or not she is waiting, hence Always throughout. There is no rung from
// sob, which is already the top.
MoodLadder plainJump(const std::string& suffix) {
    const std::string t = "tense" + suffix;
    return {rung("normal" + suffix, t, "tense", When::Always),
            rung("watch" + suffix, t, "tense", When::Always), rung(t, "sob" + suffix, "sob", When::Always)};
}

MoodLadder threeJump(const std::string& calmLabel, const std::string& tenseLabel,
                     const std::string& sobLabel) {
    return {rung(calmLabel, tenseLabel, "tense", When::Always),
            rung(tenseLabel, sobLabel, "sob", When::Always)};
}

} // namespace cw::kinmuddle
