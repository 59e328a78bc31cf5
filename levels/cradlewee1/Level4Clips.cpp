// The clips of level 4: the doctor's notepad zoom, the poses of the heroine, the mother, the doctor and
// the brother, and two still props.

#include "Cradlewee1Clips.hpp"
#include "Step4_Cradlewee1.hpp"

#include "sound/catalogues/Cradlewee1Sounds.hpp"

namespace cw::cradlewee1 {

using namespace clip;
using S = Cradlewee1Sounds;

// Talk passes between the characters by send(): bodyBaby_say_Doc_Nic_P_789 sends the doctor to
// "likeDiag", and doc_say_You_Lik_It_858 sends the heroine to "thankDiag". The level gets no call
// from either clip, so a label renamed on one side breaks the exchange before nuviThankDone. The
// injection works across clips too: doc_Injectionwithbottle_859 shows it and puts it on frame 2,
// and the brother's pose puts it back on frame 1 before calling injectionDone.
const std::vector<ClipRow>& level4Clips() {
    // In bodyBaby_Show_799 passes 1 and 3 take the fallback to "fr_loop". Pass 2 matches, so the
    // fallback is skipped and it needs its own playFrom("fr_loop"); without that the show would
    // run past frame 8 instead of looping. Pass 4 zeroes the counter, stops the clip and the toy's
    // sound, then calls toyPlayDone. In the notepad zoom frames 1 and 4 carry no stop: unless
    // checkAct halts the clip there, it plays on to the stop on 3 or on 6.
    static const std::vector<ClipRow> rows{
        {"Mc_Notpad_Zoom_in_Zoom_out_885",
         {{1, {call("checkAct")}},
          {3, {stop(), call("zoomInDone")}},
          {4, {call("checkAct")}},
          {6, {stop(), call("zoomOutDone")}}}},
        // The heroine.
        {"bodyBaby_say_Doc_788",
         {{5, {cue("talk")}}, {25, {cue("stopTalk")}}, {29, {stop(), call("fineDone")}}}},
        {"bodyBabynorma_Step4copy2_784",
         {{11, {count("loopCntH", {{2, {stop(), zero("loopCntH"), holderTo("niceDiag")}}})}}}},
        {"bodyBaby_say_Doc_Nic_P_789",
         {{6, {cue("wow")}}, {33, {stop(), send("doctor", "likeDiag"), holderTo("fr_viewDoctor")}}}},
        {"bodyBaby_say_Doc_Thankyou_790", {{6, {cue("thanks")}}, {22, {stop(), call("nuviThankDone")}}}},
        {"bodyBabynorma_Step4touch_809", {{13, {stop(), holderTo("cuteAnim")}}}},
        {"bodyBaby_itcute_810", {{6, {cue("lovely")}}, {25, {stop(), call("cuteDone")}}}},
        {"bodyBaby_Shocked_791", {{4, {cue("shock")}}, {12, {stop(), holderTo("thinkAnim")}}}},
        {"bodyBabythinks_Step04_793", {{9, {countThenCall("loopCntH", 2, "thinkDone")}}}},
        {"bodyBaby_No_Animation_798",
         {{5, {cue("no")}},
          {14, {cue("talk")}},
          {38, {cue("stopTalk")}},
          {41, {stop(), call("noDiagDone")}}}},
        // The puppet show: the brother laughs after the second pass, the fourth ends it.
        {"bodyBaby_Show_799",
         {{3, {cue("toy")}},
          {8,
           {count("loopCntH",
                  {{2, {send("rufo", "fr_laugh"), cue("mLaugh1"), playFrom("fr_loop")}},
                   {4, {zero("loopCntH"), stop(), stopSound(S::SOUND_TOY), call("toyPlayDone")}}},
                  {playFrom("fr_loop")})}}}},
        {"bodyBaby_Wid_Step4_No_Ani_803", {{6, {cue("no")}}, {11, {stop(), call("noMediDone")}}}},
        // The mother.
        {"mom_Wid_Nuvuucopy_811", {{34, {cue("ok")}}, {46, {stop(), call("nuviAgreed")}}}},
        {"mom_wid_rufo_widout_dress_Step_02copy5_817", {{13, {countThenCall("loopCntH", 3, "pamperDone")}}}},
        {"mom_say_ok_Step_04_824", {{7, {cue("mOk")}}, {14, {stop(), call("momOkDone")}}}},
        {"mom_say_Step_04_826", {{33, {stop(), call("endThisLevel")}}}},
        // The doctor.
        {"doc_say_Hi_853",
         {{6, {cue("toy")}},
          {23, {stopSound(S::SOUND_TOY)}},
          {25, {cue("hi")}},
          {65, {stop(), call("doctorHelloDone")}}}},
        {"doc_say_You_Lik_It_858",
         {{5, {cue("toy")}},
          {11, {stopSound(S::SOUND_TOY)}},
          {44, {stop(), send("nuvi", "thankDiag"), holderTo("fr_view1")}}}},
        {"doc_check_Rufo_857", {{22, {stop(), call("loveDone")}}}},
        {"doc_Injectionwithbottle_859",
         {{15, {show("injection"), send("injection", 2)}}, {17, {stop(), holderTo("normal2")}}}},
        {"doc_Give_drop_864",
         {{6, {cue("slurp")}},
          {13, {cue("mCry")}},
          {17, {send("tray", 1)}},
          {20, {stop(), call("dropsGiven")}}}},
        {"doc_say_mom_868", {{50, {stop(), call("medicineDiagDone")}}}},
        {"doc_say_Nuvuuuuu_869", {{32, {stop(), call("turnTalkDone")}}}},
        // The brother.
        {"bro_wid_DRess_cloth_Opencopy5_834",
         {{4, {cue("mCry")}}, {12, {send("injection", 1)}}, {14, {stop(), call("injectionDone")}}}},
        // Still props.
        {"MC_SSS_P_896", {{1, {stop(), input(false, false)}}}},
        {"Symbol26_871", {{1, {stop(), input(true, false)}}, {2, {stop(), input(false, false)}}}},
    };
    // Ties the rows to Step4_Cradlewee1. Like `rows`, the table is built once, on the first call,
    // and later calls return the same object.
    static const std::vector<ClipRow> served = serving(2, isA<Step4_Cradlewee1>, rows);
    return served;
}

} // namespace cw::cradlewee1
