// The animation clips of level 2, frame by frame: the heroine's poses, the brother's (his own clip among
// them, with the drink in his hands), the bowls, the bell toy, the bottle, the napkins and the bubbles'
// neighbours that only move a plate or call for the bottle.

#include "KinfoldClipTables.hpp"

#include "sound/catalogues/KinfoldSounds.hpp"

namespace cw {

using namespace kf;

void addFeedingClips(EpisodeStatics& statics, const rt::LibraryPtr& library) {
    using S = KinfoldSounds;
    static const std::vector<ClipScript> clips{
        // The heroine.
        pose("bodyBabyeatbred_455",
             {{8, {cue("eat")}},
              {25, {cut(S::SOUND_EAT), count("loopCnt", 3, {stop(), reset("loopCnt"), done("breadDone")})}}}),
        pose("bodyBabydrinkwatr_459", {counted(12, "loopCnt", 3, "waterDone")}),
        pose("bodyBabynormalsitn_lookrufo_453", {counted(13, "rufoLookCnt", 2, "lookDone")}),
        pose("bodyBabyeattrymttno_484", {counted(11, "loopCnt", 2, "nuviGreenDone")}),
        pose("bodyBabyeatmtt_462", {{5, {cue("slurp")}}, endsWith(55, "nuviGreenDone")}),
        pose("bodyBabylookdown_463",
             {{15,
               {count("loopCnt", 2,
                      {stop(), reset("loopCnt"), thinks("H", "think1"), holderTo("thinkAnim1")})}}}),
        pose("bodyBabynormalsitnthinkL4321copy5_452", {counted(12, "thinkCnt1", 2, "thinkDone")}),
        pose("bodyBabystbrrymixer_468", {{13, {stop(), holderTo("mashLoop")}}}),
        pose("bodyBabystbrrymixercopy_473", {{13, {when("nuviFlag", {stop(), done("mashDone")})}}}),
        pose("bodyBabysak_474", {counted(14, "shockCnt", 2, "shockDone")}),
        pose("bodyBabynormalsitncopy7_436", {endsWith(20, "shockDone1")}),
        pose("bodyBabyrabbitcatch_477", {{14, {count("loopCnt", 2, {done("askMilk")})}}}),
        pose("bodyBabylisiping_440", {{7, {cue("good")}}, endsWith(20, "nuviGoodDone")}),
        pose("bodyBabynormalsitncopy_461", {endsWith(64, "askFMilk")}),
        // The brother: his own clip takes taps as a whole; his poses.
        pose("rufo_sitstep2_396", {{1, {stop(), childInput(false)}}}, 1),
        pose("rufo_eatgreen_408", {{9, {levelStep("greenBowl1", 1)}}, {26, {stop(), holderTo("yakAnim")}}}),
        pose("rufo_eatgreencopy4_430", {{1, {cue("disLike")}}, endsWith(18, "yakDone")}),
        pose("rufo_eatgreencopy3_409",
             {{1, {cue("slurp")}}, {9, {levelStep("strawBowl1", 1)}}, endsWith(28, "redDone")}),
        pose("rufo_normal4copy7_398", {{5, {cue("like")}}, endsWith(29, "rufoLiked")}),
        pose("rufo_mdrink_415",
             {{15, {count("milkCnt", 2, {stop(), reset("milkCnt"), holderTo("milkYaakAnim")})}}}),
        pose("rufo_mdrinkyakk_431",
             {{1, {cut(S::SOUND_DRINK)}}, {11, {cue("disLike")}}, endsWith(20, "rufoMilkDone")}),
        pose("mtbotulmilkdropcopy3_423", {{1, {stop()}}, endsWith(70, "greenMilkDone")}, 3),
        // Props.
        pose("greenbowl_509", {{1, {stop(), childInput(false)}}, {8, {stop(), selfInput(false)}}}),
        pose("NukeMixerr_392", {{1, {childInput(false), stop()}}, {2, {stop(), selfInput(false)}}}),
        pose("Symbol23_524", {{1, {stop()}}, {2, {cut(S::SOUND_HANDBELL)}}}),
        pose("handbelltoydance_525", {{5, {cut(S::SOUND_HANDBELL), onLevel(2, {cue("bell")})}}}),
        pose("mtbotulmilkdrop_500",
             {{7, {cue("juice")}}, {21, {cut(S::SOUND_JUICE)}}, endsWith(26, "milkDropDone")}),
        pose("napkinani_491", {counted(12, "loopCnt", 3, "cleanDone")}),
        pose("Symbol28_515", {endsWith(15, "plateGone")}),
    };
    registerClips(clips, statics, library);
}

} // namespace cw
