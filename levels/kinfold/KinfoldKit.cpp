/*
 * Assembles the data the Kinfold levels are set up from: kit settings, starting constants, cue
 * words and one row per asker. A level picks its settings by number, then fills its asker rows
 * with its own clip paths and labels. The mood ladders name cue words such as "mSob" and "mCry",
 * which kinfoldCues binds to sounds, so a word changed in one place must change in the other.
 */
#include "KinfoldKit.hpp"

#include "episode/kit/HeroineCues.hpp"
#include "episode/kit/Ladders.hpp"
#include "levels/kinfold/KinfoldKitRow.hpp"
#include "sound/catalogues/KinfoldSounds.hpp"

namespace cw::kinfold {

namespace {

using S = KinfoldSounds;

KitSettings laterLevelsRow() {
    KitSettings k = kinfoldKitRow();
    k.pause.pressedFrame = false;
    k.pause.resetEachFrame = false;
    k.popup.nextReadyLabel = "unlocked";
    return k;
}

} // namespace

const KitSettings& kinfoldKit(int level) {
    // Both rows are built once, on the first call, and handed out by reference, so callers may
    // keep the reference. Level 2 gets the first row, level 3 the later one.
    static const KitSettings first = kinfoldKitRow();
    static const KitSettings later = laterLevelsRow();
    return level <= 2 ? first : later;
}

LevelConstants kinfoldConstants(int number, int fillWindow) {
    LevelConstants c;
    c.number = number;
    c.clock = 240;
    c.fillPeriod = 8;
    c.fillWindow = fillWindow;
    c.bonusFactor = 10;
    c.firstWishAfter = 10;
    c.bubbleDelay = 5;
    c.happyPause = 20;
    c.cues = kinfoldCues();
    return c;
}

CueTable kinfoldCues() {
    CueTable cues = heroineCues(S::table());
    return cues.add(
        {{"mCry", play(S::SOUND_MCRY)}, {"mSob", play(S::SOUND_MSOB)}, {"mLaugh", play(S::SOUND_MLAUGH)}});
}

AskerRow heroineAsker(const std::string& clip, const std::string& carriedCopy) {
    AskerRow a{.suffix = "H",
               .bubble = "bubbleH",
               .clip = clip,
               .tick = "BabyReaction",
               .period = 75,
               .ladder = ladders::heroine(),
               .jump = ladders::heroineJump(),
               .copy = carriedCopy,
               .cleanup = "stopNuviLoopSounds"};
    // A guard names either a callback to run or, with an empty name, a sound id to stop; -1 fills
    // the id where a callback does the work. The label tests are the moods that spare the sound,
    // so a new sobbing pose needs its label matched here or its sound is cut.
    a.loopGuards = {
        {"stopCry", -1, {exact("crying")}},
        {"stopSob", -1, {exact("sobbing"), contains("ExpSobbing")}},
        {{}, S::SOUND_WATCH, {exact("watch")}},
        {{}, S::SOUND_TENSED, {exact("tense"), exact("tensePipe"), contains("ExpTense")}},
    };
    // While she is carried no label spares a sound, hence the empty test lists. Without a carried
    // copy these guards are left out.
    if (!carriedCopy.empty())
        a.whileCarried = {
            {"stopCry", -1, {}}, {"stopSob", -1, {}}, {{}, S::SOUND_WATCH, {}}, {{}, S::SOUND_TENSED, {}}};
    return a;
}

MoodLadder brotherLadder(bool cribFamily) {
    MoodLadder ladder = ladders::threeStep("sad", "cry", "mSob", "mCry");
    if (!cribFamily) return ladder;
    // The extra family cycles: "normal1" goes to "sad1", then "cry1", then back to "sad1",
    // swapping the cue each time.
    return ladder.plus({
        to(exact("normal1"), "sad1", "mSob"),
        to(exact("sad1"), "cry1", "mCry"),
        to(exact("cry1"), "sad1", "mSob"),
    });
}

MoodLadder brotherJump(bool cribFamily) {
    MoodLadder jump = ladders::threeStepJump("sad", "cry", "mSob", "mCry");
    if (!cribFamily) return jump;
    // There is no row from "cry1" here, so a jump ends there instead of easing back to "sad1".
    return jump.plus({to(exact("normal1"), "sad1", "mSob"), to(exact("sad1"), "cry1", "mCry")});
}

AskerRow brotherAsker(const std::string& clip, bool cribFamily, std::vector<LabelTest> keepCry,
                      std::vector<LabelTest> keepSob) {
    AskerRow a{.suffix = "B",
               .bubble = "bubbleB",
               .clip = clip,
               .tick = "RufoReaction",
               .period = 60,
               .ladder = brotherLadder(cribFamily),
               .jump = brotherJump(cribFamily),
               .cleanup = "stopRufoLoopSounds"};
    a.loopGuards = {{{}, S::SOUND_MCRY, std::move(keepCry)}, {{}, S::SOUND_MSOB, std::move(keepSob)}};
    return a;
}

AskerRow motherAsker(const std::string& clip,
                     const std::vector<std::pair<std::string, std::string>>& calmToTense) {
    MoodLadder ladder;
    // The ladder returned by plus has to be assigned back, or the new rung is lost. An empty list
    // leaves both ladder and jump without rungs.
    for (const auto& [calm, tense] : calmToTense)
        ladder = ladder.plus({to(exact(calm), tense)});
    return AskerRow{.suffix = "M",
                    .bubble = "bubbleM",
                    .clip = clip,
                    .tick = "MomReaction",
                    .period = 90,
                    .ladder = ladder,
                    .jump = ladder};
}

} // namespace cw::kinfold
