// The animation clips of level 3, frame by frame: the heroine at her four places, the brother asleep, by
// the toys and in the walker, the mother, the sponge, the stepped syrup bottle and ring stand.

#include "KinfoldClipTables.hpp"

#include "sound/catalogues/KinfoldSounds.hpp"

namespace cw {

using namespace kf;

void addToysClips(EpisodeStatics& statics, const rt::LibraryPtr& library) {
    using S = KinfoldSounds;
    const auto tappableUntil = [](int last) {
        return std::vector<At>{{1, {stop(), selfInput(true), childInput(false)}},
                               {last, {stop(), selfInput(false)}}};
    };
    static const std::vector<ClipScript> clips{
        // The heroine.
        pose("bodyBabynormalsitnthinkL4321copy3_553", {counted(15, "loopCnt", 2, "thinkDone")}),
        pose("bodyBabyringdrop_561", {{3, {cue("throw")}}, endsWith(17, "ring1Droped")}),
        pose("bodyBabyringdropcopy2_576", {{3, {cue("throw")}}, endsWith(17, "ring2Droped")}),
        pose("bodyBabynormalsitn_lookrufocopy2_554", {endsWith(11, "lookDone")}),
        pose("bodyBabysakcopy2_555", {counted(15, "shockCnt", 2, "shockDone")}),
        pose("bodyBabynormalsitncopy2_578", {counted(15, "loopCnt", 2, "jumperSeen")}),
        pose("bodyBabynormalsitncopy5_579", {counted(14, "loopCnt", 2, "sidiSeen")}),
        pose("walkani_752", {{60, {done("checkRufo")}}}),
        pose("Babynormalcopy5_748", {{18, {stop(), holderTo("noAnim")}}}),
        pose("Babynono_747", {{7, {cue("no")}}, endsWith(25, "noDone")}),
        pose("Babynormalcopy7_750", {{16, {stop(), holderTo("shockAnim")}}}),
        pose("Babynormalshock_751", {{12, {cue("shock")}}, endsWith(30, "shockDone1")}),
        pose("Babystnd3_4D1_682",
             {{5, {cue("talk")}}, {47, {cut(S::SOUND_TALK)}}, endsWith(51, "vomitDiagDone")}),
        pose("Babystnd3_4normalrufo_683",
             {{15, {count("loopCnt", 2, {stop(), reset("loopCnt"), holderTo("drinkDiag")})}}}),
        pose("Babystnd3_4alsodrinking_697",
             {{7, {cue("talk")}}, {58, {cut(S::SOUND_TALK)}}, endsWith(60, "askDosageToy")}),
        pose("Babystnd3_4dropsyrup_690", {{7, {cue("juice")}},
                                          {22, {cut(S::SOUND_JUICE)}},
                                          {27, {stop(), cue("slurp"), holderTo("tasteAnim")}}}),
        pose("Babystnd3_4syrupdrink_694", {{43, {stop(), holderTo("yummyAnim")}}}),
        pose("Babystnd3_4Yummy_695", {{3, {cue("yummy")}}, endsWith(21, "yummyDone")}),
        // The brother; of each pair of clips with the same ending, the art shows the first.
        pose("bro_side_babytowel_637", {endsWith(61, "cleanDone")}),
        pose("bro_side_babysobbingnewnappycopy2_784", {counted(21, "loopCnt", 3, "cleanDone")}),
        pose("rufo_normal4copy6_719", {{6, {cue("throw")}}, endsWith(26, "rufoRingDropDone")}),
        pose("rufo_normallookduck_729", {counted(14, "loopCnt1", 2, "rufoLookDone")}),
        pose("rufo_normallooknuvl_727", {counted(13, "loopCnt", 2, "rufoLookDone")}),
        // The walker: the first bounce ends happily after two passes, the second after three with a try
        // to climb out.
        pose("jumperrufyjump_771",
             {{13,
               {when("isJump",
                     {count("loopCnt", 3,
                            {stop(), cut(S::SOUND_RUFOHAPPY), reset("loopCnt"), done("comeOut")})},
                     {count("loopCnt", 2, {cut(S::SOUND_RUFOHAPPY), done("stopJumping")})})}}}),
        // The mother.
        pose("Mom_pampers_702", {{15, {count("loopCnt", 2, {done("sayNuvi")})}}}),
        pose("Mom_shock_703", {{4, {cue("mShock")}}, endsWith(21, "momShockDone")}),
        pose("Mom_syrupdrop_711", {{7, {cue("juice")}},
                                   {12, {cut(S::SOUND_JUICE)}},
                                   {17, {levelFrame("syrup", 1)}},
                                   {21, {stop(), reset("loopCnt"), cue("disLike"), holderTo("tryAnim")}}}),
        pose("Mom_trysyrup_713", {counted(17, "loopCnt", 2, "trySyrupDone")}),
        pose("Mom_syrupdrinkrufo_715", {{7, {cue("slurp")}}, endsWith(40, "rufoSyrupDone")}),
        pose("Mom_thumb_716", {{8, {cue("mGood")}}, endsWith(24, "thumbShown")}),
        // The sponge; of its two wiping clips the art shows the second.
        pose("spnj_649", {counted(13, "loopCnt", 3, "warmCleanDone")}),
        pose("napkinanicopy2_651", {counted(11, "loopCnt", 3, "towelCleanDone")}),
        pose("towelrub_652", {counted(20, "loopCnt", 3, "towelCleanDone")}),
        // Stepped props: tappable as a whole while their item is there.
        pose("Coughsyrup_647", tappableUntil(2)),
        pose("Symbol38_772", tappableUntil(3)),
    };
    registerClips(clips, statics, library);
}

} // namespace cw
