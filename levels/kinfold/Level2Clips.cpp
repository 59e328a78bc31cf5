// The animation clips of level 2, frame by frame: the heroine's poses, the brother's (his own clip among
// them, with the drink in his hands), the bowls, the bell toy, the bottle, the napkins and the bubbles'
// neighbours that only move a plate or call for the bottle.

#include "KinfoldClipTables.hpp"
#include "KinfoldLevel.hpp"
#include "Step2_Kinfold.hpp"

#include "sound/catalogues/KinfoldSounds.hpp"

namespace cw::kinfold {

using namespace clip;

// Holds level 2's clip rows, which drive the meals, the drinks and the props from the frames of
// their animations. A pose either ends by calling the level or hands over to another pose by
// sending its holder to a label, as rufo_eatgreen_408 does with "yakAnim" on frame 26 after moving
// the bowl one step on frame 9. Eating and drinking loops count their passes on the level and end
// at a set number. The names are strings matched at run time, so renaming a callback, label or
// counter means changing it here as well.
const std::vector<ClipRow>& level2Clips() {
    using S = KinfoldSounds;
    // The rows stand 2 parents below the level, except mtbotulmilkdropcopy3_423, which sits one
    // deeper and so gives 3. In bodyBabyeatbred_455 the eating sound is cut on frame 25 of every
    // pass, but only the third pass stops the clip, zeroes loopCnt and calls breadDone.
    // bodyBabystbrrymixercopy_473 has no count: it tests nuviFlag each time it reaches frame 13
    // and goes on looping until the level has set it.
    static const std::vector<ClipRow> rows = serving(
        2, isA<Step2_Kinfold>,
        {
            // The heroine.
            {"bodyBabyeatbred_455",
             {{8, {cue("eat")}},
              {25,
               {stopSound(S::SOUND_EAT),
                count("loopCnt", {{3, {stop(), zero("loopCnt"), call("breadDone")}}})}}}},
            {"bodyBabydrinkwatr_459", {{12, {countThenCall("loopCnt", 3, "waterDone")}}}},
            {"bodyBabynormalsitn_lookrufo_453", {{13, {countThenCall("rufoLookCnt", 2, "lookDone")}}}},
            {"bodyBabyeattrymttno_484", {{11, {countThenCall("loopCnt", 2, "nuviGreenDone")}}}},
            {"bodyBabyeatmtt_462", {{5, {cue("slurp")}}, {55, {stop(), call("nuviGreenDone")}}}},
            {"bodyBabylookdown_463",
             {{15,
               {count("loopCnt", {{2,
                                   {stop(), zero("loopCnt"), with<KinfoldLevel>([](KinfoldLevel& l, Clip&) {
                                        // Written as a typed step because it needs the level's own
                                        // method. It runs on the second pass, before the holder
                                        // moves to "thinkAnim1"; that move stays last, as it may
                                        // take this clip off the stage.
                                        l.thinkNow(l.asker("H"), "think1");
                                    }),
                                    holderTo("thinkAnim1")}}})}}}},
            {"bodyBabynormalsitnthinkL4321copy5_452", {{12, {countThenCall("thinkCnt1", 2, "thinkDone")}}}},
            {"bodyBabystbrrymixer_468", {{13, {stop(), holderTo("mashLoop")}}}},
            {"bodyBabystbrrymixercopy_473", {{13, {when("nuviFlag", {stop(), call("mashDone")})}}}},
            {"bodyBabysak_474", {{14, {countThenCall("shockCnt", 2, "shockDone")}}}},
            {"bodyBabynormalsitncopy7_436", {{20, {stop(), call("shockDone1")}}}},
            {"bodyBabyrabbitcatch_477", {{14, {count("loopCnt", {{2, {call("askMilk")}}})}}}},
            {"bodyBabylisiping_440", {{7, {cue("good")}}, {20, {stop(), call("nuviGoodDone")}}}},
            {"bodyBabynormalsitncopy_461", {{64, {stop(), call("askFMilk")}}}},
            // The brother: his own clip takes taps as a whole; his poses.
            {"rufo_sitstep2_396", {{1, {stop(), childInput(false)}}}},
            {"rufo_eatgreen_408", {{9, {sendStep("greenBowl1", 1)}}, {26, {stop(), holderTo("yakAnim")}}}},
            {"rufo_eatgreencopy4_430", {{1, {cue("disLike")}}, {18, {stop(), call("yakDone")}}}},
            {"rufo_eatgreencopy3_409",
             {{1, {cue("slurp")}}, {9, {sendStep("strawBowl1", 1)}}, {28, {stop(), call("redDone")}}}},
            {"rufo_normal4copy7_398", {{5, {cue("like")}}, {29, {stop(), call("rufoLiked")}}}},
            {"rufo_mdrink_415",
             {{15, {count("milkCnt", {{2, {stop(), zero("milkCnt"), holderTo("milkYaakAnim")}}})}}}},
            {"rufo_mdrinkyakk_431",
             {{1, {stopSound(S::SOUND_DRINK)}},
              {11, {cue("disLike")}},
              {20, {stop(), call("rufoMilkDone")}}}},
            {"mtbotulmilkdropcopy3_423", {{1, {stop()}}, {70, {stop(), call("greenMilkDone")}}}, 3},
            // Props.
            {"greenbowl_509", {{1, {stop(), childInput(false)}}, {8, {stop(), selfInput(false)}}}},
            {"NukeMixerr_392", {{1, {childInput(false), stop()}}, {2, {stop(), selfInput(false)}}}},
            {"Symbol23_524", {{1, {stop()}}, {2, {stopSound(S::SOUND_HANDBELL)}}}},
            {"handbelltoydance_525",
             {{5, {stopSound(S::SOUND_HANDBELL), only<Step2_Kinfold>({cue("bell")})}}}},
            {"mtbotulmilkdrop_500",
             {{7, {cue("juice")}}, {21, {stopSound(S::SOUND_JUICE)}}, {26, {stop(), call("milkDropDone")}}}},
            {"napkinani_491", {{12, {countThenCall("loopCnt", 3, "cleanDone")}}}},
            {"Symbol28_515", {{15, {stop(), call("plateGone")}}}},
        });
    // The same static vector is returned on each call, so clips can go on referring to its rows.
    return rows;
}

} // namespace cw::kinfold
