// The clips of level 2: the brother's bubble, the heater, the tub and its close-up, the dip, the
// shampoo drops, the drying zoom, and the heroine's and the mother's scenes.

#include "Cradlewee1Clips.hpp"
#include "Step2_Cradlewee1.hpp"

#include "sound/catalogues/Cradlewee1Sounds.hpp"

namespace cw::cradlewee1 {

using namespace clip;
using S = Cradlewee1Sounds;

namespace {

// The flag is captured by value because the step runs long after this function has returned. A
// clip without a `hint` child is left as it is.
clip::Step hintShown(bool shown) {
    return [shown](Clip& c) {
        if (auto* hint = c.find("hint")) hint->visible = shown;
    };
}

} // namespace

// Several scenes are spread over clips that depend on each other. The tap's sound starts in
// bodyBaby_Hold_Tab_449 and is stopped in bodyBaby_Leave_Tab_454, so the chain between them has to
// run to its end. For the photo, bodyBaby_wid_camera_479 sends the mother to "smileAnim" on frame
// 16; her clip holds on its frame 8 until the heroine's frame 34 plays it on, and cameraDone
// follows on her frame 17. Without that playOn() the level would wait for cameraDone for good.
const std::vector<ClipRow>& level2Clips() {
    // In bodyBaby_Take_Tap_455 the first pass over frame 22 counts 1: it moves the brother, starts
    // his sob, sends the mother to "noAnim" and loops. Passes 2, 3 and so on match nothing and
    // take the fallback, which also loops, so the mother is sent once; zeroing the counter in that
    // first pass would send her again each time. Frame 23, which stops the shower, is reached when
    // something outside the clip moves it past the loop. By contrast, bodyBaby_Take_mirror_477
    // loops on passes 1 and 2, and pass 3 zeroes the counter and plays on to mirrorDone.
    static const std::vector<ClipRow> rows{
        // The brother's bubble: its picture shows only while it stands open.
        {"MC_rufo01_592",
         {{1, {stop(), hintShown(false)}}, {4, {stop(), hintShown(true), call("actHintM")}}},
         1},
        {"Mc_Heaterzoom_in_out_527",
         {{1, {stop(), input(false, false)}},
          {4, {stop(), call("zoomInDone")}},
          {8, {stop(), call("zoomOutDone")}}},
         1},
        {"MC_Rufo_wid_Bathtub_490", {{1, {stop(), childInput(false)}}}},
        {"MC_Rufo_wid_Bathtubzoom_577", {{1, {stop(), childInput(false)}}}},
        {"hghghgfer_581", {{10, {stop(), call("waterAppeared")}}}},
        {"clothdip_580",
         {{1, {cue("water1")}}, {11, {stop(), stopSound(S::SOUND_WATER1), call("dipInDone")}}},
         3},
        {"Mc_Lotion_03copy2_587", {{3, {cue("shampoo")}}, {12, {stop(), call("lotionDroped")}}}, 3},
        {"MC_Zoom_in_zoom_out_547",
         {{3, {stop(), call("rufoZoomDone")}}, {5, {stop(), call("rufoZoomOutDone")}}}},
        // The heroine at the tap and at the shower.
        {"bodyBaby_Hold_Tab_449",
         {{9, {cue("tap")}}, {10, {send("rufo1", 2)}}, {13, {stop(), holderTo("holdLoopAnim")}}}},
        {"bodyBaby_Hold_Tab_Loop_453",
         {{9, {count("loopCntH", {{2, {stop(), zero("loopCntH"), holderTo("closeTapAnim")}}})}}}},
        {"bodyBaby_Leave_Tab_454", {{2, {stopSound(S::SOUND_TAP)}}, {9, {stop(), call("waterFilled")}}}},
        // The shower loops until the mother's "no" sends it on to "fr_go".
        {"bodyBaby_Take_Tap_455",
         {{16, {cue("shower")}},
          {22,
           {count("loopCntH",
                  {{1, {send("rufo1", 11), cue("mSob"), send("mom1", "noAnim"), playFrom("fr_loop")}}},
                  {playFrom("fr_loop")})}},
          {23, {stopSound(S::SOUND_SHOWER)}},
          {37, {stop(), call("showerDone")}}}},
        // The heroine.
        {"bodyBaby_mom_n_say_okcopy_466", {{6, {cue("thanks")}}, {19, {stop(), call("thanksDone")}}}},
        {"bodyBaby_take_hard_napkin__471",
         {{7, {cue("talk")}},
          {24, {cue("stopTalk")}},
          {27, {stop(), send("mom1", "sNapkinDiag"), holderTo("hNapkinHold")}}}},
        {"bodyBaby_take_hard_napkin__okmom_474",
         {{3, {cue("ok")}}, {9, {show("hNapkin")}}, {16, {stop(), call("napkinDroped")}}}},
        {"bodyBabywatchtense_Dwncopy_476",
         {{12, {count("loopCntH", {{2, {stop(), zero("loopCntH"), holderTo("fingerClapAnim")}}})}}}},
        {"bodyBabythinkinganimation__468", {{6, {cue("chutki")}}, {12, {stop(), call("fingerClapDone")}}}},
        {"bodyBaby_Take_mirror_477",
         {{7, {stopSound(S::SOUND_MCRY)}},
          {8, {send("rufo1", 5), cue("mLaugh1")}},
          {14, {count("loopCntH", {{3, {zero("loopCntH")}}}, {playFrom("fr_loop")})}},
          {18, {show("mirror")}},
          {22, {stop(), call("mirrorDone")}}}},
        {"bodyBaby_mom_n_sorry_484", {{5, {cue("sorry")}}, {17, {stop(), call("sorryDone")}}}},
        {"bodyBaby_wid_camera_479",
         {{5, {cue("smile")}},
          {16, {send("mom1", "smileAnim")}},
          {22, {cue("camera")}},
          {34, {playOn("mom1.innerMom")}},
          {35, {stop(), show("camera"), holderTo("normal")}}}},
        {"bodyBaby_mom_n_say_yes_481", {{4, {cue("sure")}}, {16, {stop(), call("yesDone")}}}},
        // The mother.
        {"mom_talk_to_nuvuucopy2_421",
         {{4, {cue("good")}}, {17, {stop(), send("nuvi", "thanksDiag"), holderTo("fr_view1")}}}},
        {"mom_drop_rufo__425", {{11, {cue("water")}}, {21, {stop(), call("rufoDroped")}}}},
        {"momcomenonuvi_430", {{6, {cue("mNo")}}, {41, {stop(), call("noDone")}}}},
        {"momcome_say_copy_432", {{7, {cue("mNo")}}, {17, {stop(), call("dontDone")}}}},
        {"momcome_say__433", {{45, {stop(), call("coldDone")}}}},
        {"momcomeok_447", {{8, {cue("itsOk")}}, {26, {stop(), call("bathDone")}}}},
        {"mom_Wid_Rufo_cloth_drop_434", {{30, {stop(), call("wrapDone")}}}},
        // The photo pose holds on its frame 8 until the heroine's photo lets it play on.
        {"mom_Wid_Rufo_simle_442", {{8, {stop()}}, {17, {stop(), call("cameraDone")}}}},
        {"mom_say__443", {{41, {stop(), call("readyDone")}}}},
        // Art that takes no pointer input.
        {"Chaddi_Pcopy_565", {{1, {input(false, false)}}}},
        {"washcloth_Pcopy_569", {{1, {input(false, false)}}}},
        {"rufo_normal_wid_Water_P_563", {{1, {input(false, false), stop()}}}},
    };
    // The class test is Step2_Cradlewee1, the level whose operations the rows call. The static
    // `rows` is initialised first because this table is built from it.
    static const std::vector<ClipRow> served = serving(2, isA<Step2_Cradlewee1>, rows);
    return served;
}

} // namespace cw::cradlewee1
