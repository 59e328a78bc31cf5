/*
 * Builds the data from which the episode's levels are set up: sound cue tables, starting constants
 * and the heroine's mood rules. The ladders move her between labels made of a mood word and a
 * family suffix, and name the loop sounds to stop on each step. The sweep uses the same labels to
 * decide which loop sounds may go on, so a new suffix has to reach the ladders and the sweep
 * alike. Apart from the settings row, which is kept for the run, each call returns a fresh value
 * that a level may change.
 */
#include "CradleweeKit.hpp"

#include "episode/kit/HeroineCues.hpp"
#include "levels/cradlewee/CradleweeKitRow.hpp"
#include "sound/catalogues/CradleweeSounds.hpp"

namespace cw::cradlewee {

namespace {

using S = CradleweeSounds;

// One step between two exact labels; an empty `cue` names no sound to start, and `stops` lists the
// sounds the step ends.
LadderRule rule(const std::string& from, const std::string& to, const std::string& cue, When when,
                std::vector<int> stops) {
    return {exact(from), Rung::ToLabel, {to}, cue, when, std::move(stops)};
}

} // namespace

const KitSettings& cradleweeKit() {
    static const KitSettings row = cradleweeKitRow();
    return row;
}

CueTable frameCues() {
    return heroineCues(S::table());
}

CueTable sharedCues() {
    return {{"stopClap", stop(S::SOUND_CLAP)},       {"lolly", play(S::SOUND_LOLLY)},
            {"talk", play(S::SOUND_TALK)},           {"stopTalk", stop(S::SOUND_TALK)},
            {"jump", play(S::SOUND_JUMP)},           {"car", play(S::SOUND_CAR)},
            {"bell", play(S::SOUND_BELL)},           {"doorOpen", play(S::SOUND_DOOROPEN)},
            {"doorClose", play(S::SOUND_DOORCLOSE)}, {"rattle", play(S::SOUND_RATTLE)},
            {"hanging_toy", play(S::SOUND_HANGING)}, {"switch", play(S::SOUND_SWITCHOFF)},
            {"music_toy", play(S::SOUND_MUSICTOY)},  {"cry1", play(S::SOUND_CRY1)},
            {"laugh1", play(S::SOUND_LAUGH1)},       {"sob1", play(S::SOUND_SOB1)},
            {"milk", play(S::SOUND_MILK1)}};
}

CueTable nurseryCues() {
    // The shared table is returned by value, so the words added here do not reach levels that use
    // sharedCues() alone.
    CueTable cues = sharedCues();
    cues.add({{"tv", play(S::SOUND_TV)},
              {"tvOff", play(S::SOUND_TVOFF)},
              {"stopCry1", stop(S::SOUND_CRY1)},
              {"stopLaugh1", stop(S::SOUND_LAUGH1)},
              {"stopSob1", stop(S::SOUND_SOB1)},
              {"sleep1", play(S::SOUND_SLEEP1)},
              {"laugh2", play(S::SOUND_LAUGH2)}});
    return cues;
}

LevelConstants cradleweeConstants(int number, int clock, int fillWindow, int bonusFactor) {
    LevelConstants c;
    c.number = number;
    c.clock = clock;
    c.fillPeriod = 5;
    c.fillWindow = fillWindow;
    c.bonusFactor = bonusFactor;
    c.winLabel = "end_laugh";
    // Only the frame's words go in here; sharedCues() and nurseryCues() are not merged in.
    c.cues = frameCues();
    // The popup is copied out of the shared row, so a change here touches only the constants being
    // returned.
    PopupRule popup = cradleweeKit().popup;
    popup.clickSound = -1;
    c.popup = popup;
    return c;
}

// With the suffix "_left", "normal_left" goes to "watch_left" in either case. From there she falls
// back to "normal_left" while held, and otherwise climbs to "tense_left" and "sob_left", then
// swings between these two. While held, "tense" and "sob" have no rule, so she stays there. With
// `stopsOnClimb` false the two climbing steps stop nothing, but the steps back from "watch" and
// "sob" still stop their own sound.
MoodLadder heroineLadder(const std::vector<std::string>& families, bool stopsOnClimb) {
    MoodLadder ladder;
    for (const auto& f : families) {
        const std::vector<int> watchStop =
            stopsOnClimb ? std::vector<int>{S::SOUND_WATCH} : std::vector<int>{};
        const std::vector<int> tenseStop =
            stopsOnClimb ? std::vector<int>{S::SOUND_TENSED} : std::vector<int>{};
        ladder = ladder.plus({
            rule("normal" + f, "watch" + f, "watch", When::Always, {}),
            rule("watch" + f, "normal" + f, "", When::Held, {S::SOUND_WATCH}),
            rule("watch" + f, "tense" + f, "tense", When::NotHeld, watchStop),
            rule("tense" + f, "sob" + f, "sob", When::NotHeld, tenseStop),
            rule("sob" + f, "tense" + f, "tense", When::NotHeld, {S::SOUND_SOB}),
        });
    }
    return ladder;
}

// A wrong drop climbs one mood whether or not she is held, and never leads back down. "sob" is the
// top: its stay rule changes no label, but it is still a rule that applies, so a wrong drop there
// costs the bar as well.
MoodLadder heroineJump(const std::vector<std::string>& families, bool stopsWatchOnClimb) {
    MoodLadder ladder;
    for (const auto& f : families) {
        const std::vector<int> watchStop =
            stopsWatchOnClimb ? std::vector<int>{S::SOUND_WATCH} : std::vector<int>{};
        ladder = ladder.plus({
            rule("normal" + f, "watch" + f, "watch", When::Always, {}),
            rule("watch" + f, "tense" + f, "tense", When::Always, watchStop),
            rule("tense" + f, "sob" + f, "sob", When::Always, {S::SOUND_TENSED}),
            stay(exact("sob" + f)),
        });
    }
    return ladder;
}

std::vector<LoopGuard> heroineSweep(const std::vector<std::string>& families,
                                    const std::vector<std::string>& watchToo) {
    // Puts the mood word before each suffix: "watch" with the families "" and "_left" gives
    // "watch" and "watch_left".
    auto keep = [&](const std::string& label) {
        std::vector<LabelTest> tests;
        for (const auto& f : families)
            tests.push_back(exact(label + f));
        return tests;
    };
    LoopGuard watch{.id = S::SOUND_WATCH, .keep = keep("watch")};
    // These are whole labels, taken as they are with no family suffix added.
    for (const auto& label : watchToo)
        watch.keep.push_back(exact(label));
    return {LoopGuard{.cue = "stopCry", .keep = keep("cry")},
            LoopGuard{.cue = "stopSob", .keep = keep("sob")}, watch,
            LoopGuard{.id = S::SOUND_TENSED, .keep = keep("tense")}};
}

std::vector<LoopGuard> moodSoundsStopped() {
    return {LoopGuard{.cue = "stopCry"}, LoopGuard{.cue = "stopSob"}, LoopGuard{.id = S::SOUND_WATCH},
            LoopGuard{.id = S::SOUND_TENSED}};
}

} // namespace cw::cradlewee
