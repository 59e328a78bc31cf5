// The animation clips of kitchen level 2, in the order in which the level first shows them.

#include "KitchenClips.hpp"
#include "Step2_Cookaroo.hpp"

namespace cw::cookaroo {
namespace {

using namespace clip;

using L = Step2_Cookaroo;

// The heroine's tray poses show, on their first frame, what her tray holds.
const clip::Step trayShown = with<L>([](L& l, Clip& c) { c.mc("trayMc").gotoAndStop(l.trayPlateStr); });

// The pouring poses stand the bowl the player took back on the tray, empty.
clip::Step bowlBack(const char* bowl) {
    // The lambda keeps only the pointer to the name, so callers must pass text that outlives the
    // table, as the string literals below do. For "applBowl" the path becomes "trayMc.applBowl".
    // The apple pose runs this on frame 14 and reports its end on frame 18, so the bowl is back on
    // the tray before the level moves on.
    return with<L>([bowl](L& l, Clip&) {
        auto& b = l.mc(std::string("trayMc.") + bowl);
        b.visible = true;
        b.gotoAndStop(2);
    });
}

// Joins the two steps into one, so rows can share it as a single entry: the clip halts on its
// first frame and its children take no input.
const clip::Step restOnFirst = all({stop(), childInput(false)});

} // namespace

// The first call builds the rows from trayShown and restOnFirst, so it must come after this file's
// constants are initialised and not from the static initialiser of another file. What the tray
// shows is not fixed at that moment: trayShown reads trayPlateStr each time its frame runs, so the
// level must set that string before it shows a tray pose.
const std::vector<ClipRow>& level2Clips() {
    // Step order within a frame matters. Where stop() precedes a callback, the clip is already
    // halted, so a callback that sends it to another frame has the last word. In the same way zero
    // precedes the callback after a count: MC_Spatula_439 counts in loopCntH with a limit of 3,
    // and the next pose to use that counter must find it at 0. The brother's rufo_normaldfgfd_367
    // counts in loopCnt instead, so it can loop beside a heroine pose without disturbing her
    // count. The masher rows only end the smashing sound; no row here starts it.
    static const std::vector<ClipRow> rows{
        {"bodyBabynormafgfdgfdg_411",
         {{12, {cue("nuviTalk")}},
          {42, {cue("nuviTalkStop")}},
          {43, {cue("chutkiSound")}},
          {65, {call(&L::lookHereThereDone)}}}},
        {"MC_Nuvi_wid_freeze_458",
         {{1, {restOnFirst}}, {5, {stop(), call(&L::babyZoomDone)}}, {8, {stop(), call(&L::midLevelDone)}}},
         1},
        // The zoomed heroine's pose lies four steps below the level, the fridge-side one two.
        {"Babystnd3_4_step2_wid_Tray_02in_348", {{1, {trayShown}}}, 4, nullptr, 2},
        // The stand-in art's mood frames of the tray pose show the tray the same way.
        {"L2_nuviTrayTenseFull", {{1, {trayShown}}}, 4},
        {"L2_nuviTraySobFull", {{1, {trayShown}}}, 4},
        {"Babystnd3_4_step2_wid_Tray_Look_at_Frez_338",
         {{1, {trayShown}},
          {11, {countFrom(&L::loopCntH, 2, {zero(&L::loopCntH), call(&L::lookAtFreezeDone)})}}},
         4},
        {"Babystnd3_4_step2_saysnicedialog_353",
         {{3, {cue("nuviNiceSay")}}, {24, {call(&L::niceSayDone)}}},
         4},
        {"Babystnd3_4laugh_wid_try02_352",
         {{7, {countFrom(&L::loopCntH, 3, {zero(&L::loopCntH), call(&L::laughBowlAllDone)})}}}},
        {"Apper__425", {{10, {call(&L::appearDone)}}}},
        {"rufo_normaldfgfd_367",
         {{10, {countFrom(&L::loopCnt, 3, {zero(&L::loopCnt), call(&L::lookAtTrayDone)})}}}},
        {"bodyBaby_Say_No_rufo_400", {{5, {cue("nuviNoSay")}}}},
        {"rufo_Try_to_take_berries_357", {{44, {call(&L::takeBerriesDone)}}}},
        {"rufo_Angry_Look_359", {{4, {cue("rufoTense")}}, {12, {playFrom("Loop_Angry")}}}},
        {"rufo_Play_Wid_Spoon_361",
         {{8, {call(&L::spoonBangs)}},
          {14, {call(&L::spoonBangs)}},
          {28, {call(&L::spoonBangs)}},
          {32, {call(&L::spoonBangs)}}}},
        {"bodyBaby_Look_at_Saucepanlookatrufo_409",
         {{9, {countFrom(&L::loopCntH, 2, {zero(&L::loopCntH), call(&L::lookAtRufoDone)})}}}},
        {"bodyBaby_Giveflyingkiss_403", {{4, {cue("nuviKissSound")}}, {25, {call(&L::flyKissAnimDone)}}}},
        {"Mc_Button_Zoom_453", {{1, {stop()}}, {13, {stop(), call(&L::zoomInDone)}}}},
        {"Mc_Button_Zoom_Out_456", {{1, {stop()}}, {10, {stop(), call(&L::zoomOutDone)}}}},
        {"Mc_Milk_Drop_437",
         {{3, {cue("milkPourSound")}}, {14, {cue("milkPourSoundStop")}}, {18, {call(&L::dropMilkANimDone)}}}},
        {"bodyBaby_Drop_Apple_383",
         {{7, {cue("foodDropping")}}, {14, {bowlBack("applBowl")}}, {18, {call(&L::appleBowlAnimDone)}}}},
        {"bodyBaby_Drop_barrise_389",
         {{7, {cue("foodDropping")}}, {13, {bowlBack("berryBowl")}}, {17, {call(&L::berryBowlAnimDone)}}}},
        {"MC_Oats_Drop__434", {{3, {cue("oatsDropSound")}}, {14, {stop(), call(&L::dropOtasAnimDone)}}}},
        {"MC_Spatula_439",
         {{10, {countFrom(&L::loopCntH, 3, {zero(&L::loopCntH), call(&L::spatulaMixAnimDone)})}}},
         3},
        {"MC_Mixing_443", {{6, {stop(), call(&L::spatuaRemoveAnimDone)}}}},
        {"bodyBaby_Thumb_Ani_399", {{5, {cue("nuviGoodSay")}}, {22, {call(&L::thumbUpAnimDone)}}}},
        {"bodyBaby_Thumb_Anicopy_398", {{6, {cue("nuviPerfectSay")}}, {25, {call(&L::thumbUpAnimDone)}}}},
        {"Mc_Timer_462", {{1, {restOnFirst}}, {14, {stop(), call(&L::timerBatMcDone)}}}, 1},
        {"mc_clockHand_465", {{84, {call(&L::waitFrCoockDone)}}}, 3},
        {"bodyBab_Smellwasdelicious_415",
         {{3, {cue("smellSound")}},
          {15, {cue("talk")}},
          {47, {cue("stopTalk")}},
          {49, {call(&L::smellAnimDone)}}}},
        {"MC_Saucepan_Drop_417",
         {{9, {[](Clip& c) { c.parent()->child("allPrdct").visible = true; }}},
          {13, {stop(), call(&L::dropCocokedAnimDone)}}}},
        {"Mc_Mixing_Wid_Masher_421",
         {{6, {cue("smashBowlSoundStop")}}, {8, {stop(), call(&L::pureeMixAnim1Done)}}}},
        {"Mc_Mixing_Wid_Masher_Loop_422",
         {{7, {cue("smashBowlSoundStop")}}, {9, {stop(), call(&L::pureeMixAnim2Done)}}}},
        {"Mc_Mixing_Wid_Masher_Final_423",
         {{8, {cue("smashBowlSoundStop")}}, {13, {call(&L::pureeMixAnimDone)}}}},
        {"bodyBaby_Look_at_Saucepan_bowl01_410",
         {{3, {cue("nuviTalk")}}, {49, {cue("nuviTalkStop")}}, {54, {call(&L::lookTastyDone)}}}},
        {"rufo_Look_n_Lcking_ani_364", {{4, {cue("rufoSlurpSound")}}, {13, {call(&L::lipLickngDone)}}}},
        // Poses with callbacks that no step of the chain shows.
        {"Babystnd3_4_step2_wid_Tray_343",
         {{10, {countFrom(&L::loopCntH, 2, {zero(&L::loopCntH), call(&L::thinkPureeBowlDone)})}}},
         4},
        {"Babystnd3_4laugh_wid_try_351",
         {{7, {countFrom(&L::loopCntH, 4, {zero(&L::loopCntH), call(&L::laughBowlDone)})}}},
         4},
        {"bodyBaby_Hurry_395",
         {{12, {countFrom(&L::loopCntH, 3, {zero(&L::loopCntH), call(&L::hurraySayDone)})}}}},
        // Clips that only rest and set their input.
        {"MC_Apper_424", {{1, {restOnFirst}}}},
        {"MC_freeze_296", {{1, {restOnFirst}}}},
        {"Mc_Gas_Button_452", {{1, {restOnFirst}}}},
        {"bodyBabydragobject_481", {{1, {restOnFirst}}}},
        {"Mc_Saucepancopy_433", {{1, {restOnFirst}}}},
        {"Spoonf_294", {{1, {restOnFirst}}}},
        {"roundarrow_448", {{1, {input(false, false)}}}},
        {"Symbol15_451", {{1, {input(true, false)}}}},
    };
    // The rows' callbacks are members of Step2_Cookaroo, so the class test has to name that same
    // level. Both tables are static, and the reference returned stays valid for later calls, which
    // get the same table without building it again.
    static const std::vector<ClipRow> served = serving(2, isA<Step2_Cookaroo>, rows);
    return served;
}

} // namespace cw::cookaroo
