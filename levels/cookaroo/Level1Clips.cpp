// The animation clips of kitchen level 1, in the order of the level's chain.

#include "KitchenClips.hpp"
#include "Step1_Cookaroo.hpp"

#include "sound/SoundController_Cookaroo.hpp"

namespace cw::cookaroo {
namespace {

using namespace clip;

using L = Step1_Cookaroo;
using S = CookarooSounds;

} // namespace

// The table is built on the first call and kept for the rest of the run, which lets
// registerKitchenClips hold its address while it registers the rows. A row ties a symbol name to
// frame numbers and the steps run there. Many of these steps report to the level that a pose has
// ended, so a frame number has to exist in the artwork, or the level would not hear from that
// pose.
const std::vector<ClipRow>& level1Clips() {
    // Looping poses count their passes in members of the level, not of the clip, so several rows
    // share loopCntH. For example, rufo_drink_Milk_174 counts on frame 19 with a limit of 2, and
    // Babysitt_Think_233 uses the same counter on frame 9 with a limit of 3. The zero step is
    // listed before the callback, so a callback that starts another counting pose finds the
    // counter at 0; without it the next pose would begin with passes already counted.
    static const std::vector<ClipRow> rows{
        {"bodyBaby_Play_wid_Game_111", {{18, {cue("laugh")}}, {39, {with<L>(&L::gameLaughEnds)}}}},
        {"bodyBaby_Play_wid_Gamecopy_114",
         {{19, {cue("laugh")}}, {43, {cue("stopLaugh"), cue("toyMovSoundStop"), call(&L::tabPlayAnimDone)}}}},
        {"bodyBabynormal_Wid_Game_117",
         {{11, {countFrom(&L::loopCntH, 3, {zero(&L::loopCntH), call(&L::lookVRufoDone)})}}}},
        {"Babysitt3_4_Playing_Wid_rufy_226",
         {{17, {countFrom(&L::loopCnt, 3, {zero(&L::loopCnt), call(&L::playBothBallDone)})}}}},
        {"rufo_Say_Mamasay_162", {{18, {call(&L::wantMomDone)}}}},
        {"Babysitt3_4_say_Momgoing__________232",
         {{5, {cue("nuviTalk")}}, {60, {cue("nuviTalkStop")}}, {64, {call(&L::gngFrMeetingDone)}}}},
        {"rufo_drink_Milk_174",
         {{1, {with<L>(&L::sipStarts)}},
          {8, {cue("milkDrinkStop")}},
          {19, {countFrom(&L::loopCntH, 2, {zero(&L::loopCntH), call(&L::drinkMilkAnimDone)})}}}},
        {"rufo_drink_Milksdfsd_178",
         {{17, {cue("milkDrinkStop")}}, {43, {cue("bottleThrow")}}, {63, {call(&L::dropMilkBttlDone)}}}},
        {"rufo_Move_Bowl_N_say_no_166",
         {{8, {cue("noRufoSay")}},
          {14, {with<L>([](L& l, Clip&) { l.mc("baby").gotoAndStop("shockingANim"); })}},
          {24, {call(&L::bowlHitBackAnimDone)}}}},
        {"Babysitt3_4_Shockingexpression_239",
         {{14, {cue("nuviScareSound")}},
          // The stretch from "midLev" to here plays three times.
          {21, {with<L>(&L::shockPass)}},
          {31, {call(&L::shockingANimDone)}}}},
        {"Babysitt_Think_233",
         {{9, {countFrom(&L::loopCntH, 3, {zero(&L::loopCntH), call(&L::thinkMilkDone)})}}}},
        {"Babysitt_Think_Chutki_Ani_235", {{15, {call(&L::ideaAnimDone)}}}},
        {"Babysitt3_4_say_Momgoing___01_237",
         {{4, {cue("nuviTalk")}}, {49, {cue("nuviTalkStop")}}, {53, {call(&L::uWantTalkDone)}}}},
        {"rufo_Say_Mama_170", {{4, {cue("rufoShortlaugh")}}, {20, {call(&L::yesTalkDone)}}}},
        {"MC_Bal_regalat_183", {{25, {stop(), call(&L::rollingDone)}}}, 1},
        {"Babysitt_wid_Rufy_238", {{20, {cue("nuviTalk")}}, {48, {call(&L::rufoPullAnimDone)}}}},
        {"iconk1_241",
         {{1, {stop(), childInput(false)}},
          {10, {stop(), childInput(false), call(&L::hintArrowDone)}},
          {15, {stop()}}},
         1},
        {"iconk_242", {{8, {with<L>(&L::iconHighlighted)}}, {21, {stopSound(S::SOUND_HIGHLIGHTLOOP)}}}},
        {"bodyBabynorm_zip_120", {{9, {call(&L::goesInKitchenDone)}}}},
        {"bodyBabynorm_Wid_tray_01_125", {{8, {call(&L::comeBackKitchenDone)}}}},
        {"MC_Tray_Frnt_step01_182", {{1, {stop(), input(true, false)}}, {2, {stop(), input(false, false)}}}},
        {"Babysittfordragobjects_284", {{1, {stop(), childInput(false)}}}},
        {"Babysitt_Look_at_Milk_Bottel_234", {{13, {call(&L::milkBottlCheckDone)}}}},
    };
    // The class tested here must be the one that L names, because the callbacks in the rows are
    // members of it. The rows are declared first, so they are complete when this table is made
    // from them.
    static const std::vector<ClipRow> served = serving(2, isA<Step1_Cookaroo>, rows);
    return served;
}

} // namespace cw::cookaroo
