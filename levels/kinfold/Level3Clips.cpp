// The animation clips of level 3, frame by frame: the heroine at her four places, the brother asleep, by
// the toys and in the walker, the mother, the sponge, the stepped syrup bottle and ring stand.

#include "KinfoldClipTables.hpp"
#include "Step3_Kinfold.hpp"

#include "sound/catalogues/KinfoldSounds.hpp"

namespace cw::kinfold {

using namespace clip;

const std::vector<ClipRow>& level3Clips() {
    using S = KinfoldSounds;
    const auto tappableUntil = [](int last) {
        return std::map<int, Steps>{{1, {stop(), selfInput(true), childInput(false)}},
                                    {last, {stop(), selfInput(false)}}};
    };
    static const std::vector<ClipRow> rows = serving(
        2, isA<Step3_Kinfold>,
        {
            // The heroine.
            {"bodyBabynormalsitnthinkL4321copy3_553", {{15, {countThenCall("loopCnt", 2, "thinkDone")}}}},
            {"bodyBabyringdrop_561", {{3, {cue("throw")}}, {17, {stop(), call("ring1Droped")}}}},
            {"bodyBabyringdropcopy2_576", {{3, {cue("throw")}}, {17, {stop(), call("ring2Droped")}}}},
            {"bodyBabynormalsitn_lookrufocopy2_554", {{11, {stop(), call("lookDone")}}}},
            {"bodyBabysakcopy2_555", {{15, {countThenCall("shockCnt", 2, "shockDone")}}}},
            {"bodyBabynormalsitncopy2_578", {{15, {countThenCall("loopCnt", 2, "jumperSeen")}}}},
            {"bodyBabynormalsitncopy5_579", {{14, {countThenCall("loopCnt", 2, "sidiSeen")}}}},
            {"walkani_752", {{60, {call("checkRufo")}}}},
            {"Babynormalcopy5_748", {{18, {stop(), holderTo("noAnim")}}}},
            {"Babynono_747", {{7, {cue("no")}}, {25, {stop(), call("noDone")}}}},
            {"Babynormalcopy7_750", {{16, {stop(), holderTo("shockAnim")}}}},
            {"Babynormalshock_751", {{12, {cue("shock")}}, {30, {stop(), call("shockDone1")}}}},
            {"Babystnd3_4D1_682",
             {{5, {cue("talk")}}, {47, {stopSound(S::SOUND_TALK)}}, {51, {stop(), call("vomitDiagDone")}}}},
            {"Babystnd3_4normalrufo_683",
             {{15, {count("loopCnt", {{2, {stop(), zero("loopCnt"), holderTo("drinkDiag")}}})}}}},
            {"Babystnd3_4alsodrinking_697",
             {{7, {cue("talk")}}, {58, {stopSound(S::SOUND_TALK)}}, {60, {stop(), call("askDosageToy")}}}},
            {"Babystnd3_4dropsyrup_690",
             {{7, {cue("juice")}},
              {22, {stopSound(S::SOUND_JUICE)}},
              {27, {stop(), cue("slurp"), holderTo("tasteAnim")}}}},
            {"Babystnd3_4syrupdrink_694", {{43, {stop(), holderTo("yummyAnim")}}}},
            {"Babystnd3_4Yummy_695", {{3, {cue("yummy")}}, {21, {stop(), call("yummyDone")}}}},
            // The brother; of each pair of clips with the same ending, the art shows the first.
            {"bro_side_babytowel_637", {{61, {stop(), call("cleanDone")}}}},
            {"bro_side_babysobbingnewnappycopy2_784", {{21, {countThenCall("loopCnt", 3, "cleanDone")}}}},
            {"rufo_normal4copy6_719", {{6, {cue("throw")}}, {26, {stop(), call("rufoRingDropDone")}}}},
            {"rufo_normallookduck_729", {{14, {countThenCall("loopCnt1", 2, "rufoLookDone")}}}},
            {"rufo_normallooknuvl_727", {{13, {countThenCall("loopCnt", 2, "rufoLookDone")}}}},
            // The walker: the first bounce ends happily after two passes, the second after three with a try
            // to climb out.
            {"jumperrufyjump_771",
             {{13,
               {when(
                   "isJump",
                   {count("loopCnt",
                          {{3, {stop(), stopSound(S::SOUND_RUFOHAPPY), zero("loopCnt"), call("comeOut")}}})},
                   {count("loopCnt", {{2, {stopSound(S::SOUND_RUFOHAPPY), call("stopJumping")}}})})}}}},
            // The mother.
            {"Mom_pampers_702", {{15, {count("loopCnt", {{2, {call("sayNuvi")}}})}}}},
            {"Mom_shock_703", {{4, {cue("mShock")}}, {21, {stop(), call("momShockDone")}}}},
            {"Mom_syrupdrop_711",
             {{7, {cue("juice")}},
              {12, {stopSound(S::SOUND_JUICE)}},
              {17, {send("syrup", 1)}},
              {21, {stop(), zero("loopCnt"), cue("disLike"), holderTo("tryAnim")}}}},
            {"Mom_trysyrup_713", {{17, {countThenCall("loopCnt", 2, "trySyrupDone")}}}},
            {"Mom_syrupdrinkrufo_715", {{7, {cue("slurp")}}, {40, {stop(), call("rufoSyrupDone")}}}},
            {"Mom_thumb_716", {{8, {cue("mGood")}}, {24, {stop(), call("thumbShown")}}}},
            // The sponge; of its two wiping clips the art shows the second.
            {"spnj_649", {{13, {countThenCall("loopCnt", 3, "warmCleanDone")}}}},
            {"napkinanicopy2_651", {{11, {countThenCall("loopCnt", 3, "towelCleanDone")}}}},
            {"towelrub_652", {{20, {countThenCall("loopCnt", 3, "towelCleanDone")}}}},
            // Stepped props: tappable as a whole while their item is there.
            {"Coughsyrup_647", tappableUntil(2), 1},
            {"Symbol38_772", tappableUntil(3), 1},
        });
    return rows;
}

} // namespace cw::kinfold
