// The animation clips of kitchen level 2, in the order in which the level first shows them.

#include "KitchenClips.hpp"
#include "Step2_Cookaroo.hpp"
#include "Step4_Cookaroo.hpp"

namespace cw {
namespace {

using L = Step2_Cookaroo;

// The heroine's tray poses show, on their first frame, what her tray holds.
ClipAction trayFromLevel(int up) {
    return [up](LevelClip& c) {
        if (auto* l = dynamic_cast<L*>(c.ancestor(up))) c.mc("trayMc").gotoAndStop(l->trayPlateStr);
    };
}

// The spoon banging, each bang only while the level has not silenced it.
ClipAction bang() {
    return withLevel<L>([](L& l, LevelClip&) {
        if (!l.isSpoonSound) l.playEffects("rufoHitSpoon");
    });
}

// The pouring poses stand the bowl the player took back on the tray, empty.
ClipAction bowlBack(const char* bowl) {
    return withLevel<L>([bowl](L& l, LevelClip&) {
        auto& b = l.mc(std::string("trayMc.") + bowl);
        b.visible = true;
        b.gotoAndStop(2);
    });
}

const ClipAction restOnFirst = all({stopHere(), childrenOff()});

const std::vector<ClipRow> rows{
    {"bodyBabynormafgfdgfdg_411",
     2,
     {{12, cue<L>("nuviTalk")},
      {42, cue<L>("nuviTalkStop")},
      {43, cue<L>("chutkiSound")},
      {65, call(&L::lookHereThereDone)}}},
    {"MC_Nuvi_wid_freeze_458",
     1,
     {{1, restOnFirst},
      {5, all({stopHere(), call(&L::babyZoomDone)})},
      {8, all({stopHere(), call(&L::midLevelDone)})}}},
    // The zoomed heroine's pose lies four steps below the level, the fridge-side one two.
    {"Babystnd3_4_step2_wid_Tray_02in_348", 4, {{1, all({trayFromLevel(4), trayFromLevel(2)})}}},
    // The stand-in art's mood frames of the tray pose show the tray the same way.
    {"L2_nuviTrayTenseFull", 4, {{1, all({trayFromLevel(4), trayFromLevel(2)})}}},
    {"L2_nuviTraySobFull", 4, {{1, all({trayFromLevel(4), trayFromLevel(2)})}}},
    {"Babystnd3_4_step2_wid_Tray_Look_at_Frez_338",
     4,
     {{1, trayFromLevel(4)}, {11, count(&L::loopCntH, 1, &L::lookAtFreezeDone)}}},
    {"Babystnd3_4_step2_saysnicedialog_353", 4, {{3, cue<L>("nuviNiceSay")}, {24, call(&L::niceSayDone)}}},
    {"Babystnd3_4laugh_wid_try02_352", 2, {{7, count(&L::loopCntH, 2, &L::laughBowlAllDone)}}},
    {"Apper__425", 2, {{10, call(&L::appearDone)}}},
    {"rufo_normaldfgfd_367", 2, {{10, count(&L::loopCnt, 2, &L::lookAtTrayDone)}}},
    {"bodyBaby_Say_No_rufo_400", 2, {{5, cueEither<Step2_Cookaroo, Step4_Cookaroo>("nuviNoSay")}}},
    {"rufo_Try_to_take_berries_357", 2, {{44, call(&L::takeBerriesDone)}}},
    {"rufo_Angry_Look_359", 2, {{4, cue<L>("rufoTense")}, {12, playFrom("Loop_Angry")}}},
    {"rufo_Play_Wid_Spoon_361", 2, {{8, bang()}, {14, bang()}, {28, bang()}, {32, bang()}}},
    {"bodyBaby_Look_at_Saucepanlookatrufo_409", 2, {{9, count(&L::loopCntH, 1, &L::lookAtRufoDone)}}},
    {"bodyBaby_Giveflyingkiss_403", 2, {{4, cue<L>("nuviKissSound")}, {25, call(&L::flyKissAnimDone)}}},
    {"Mc_Button_Zoom_453", 2, {{1, stopHere()}, {13, all({stopHere(), call(&L::zoomInDone)})}}},
    {"Mc_Button_Zoom_Out_456", 2, {{1, stopHere()}, {10, all({stopHere(), call(&L::zoomOutDone)})}}},
    {"Mc_Milk_Drop_437",
     2,
     {{3, cue<L>("milkPourSound")}, {14, cue<L>("milkPourSoundStop")}, {18, call(&L::dropMilkANimDone)}}},
    {"bodyBaby_Drop_Apple_383",
     2,
     {{7, cue<L>("foodDropping")}, {14, bowlBack("applBowl")}, {18, call(&L::appleBowlAnimDone)}}},
    {"bodyBaby_Drop_barrise_389",
     2,
     {{7, cue<L>("foodDropping")}, {13, bowlBack("berryBowl")}, {17, call(&L::berryBowlAnimDone)}}},
    {"MC_Oats_Drop__434",
     2,
     {{3, cue<L>("oatsDropSound")}, {14, all({stopHere(), call(&L::dropOtasAnimDone)})}}},
    {"MC_Spatula_439", 3, {{10, count(&L::loopCntH, 2, &L::spatulaMixAnimDone)}}},
    {"MC_Mixing_443", 2, {{6, all({stopHere(), call(&L::spatuaRemoveAnimDone)})}}},
    {"bodyBaby_Thumb_Ani_399", 2, {{5, cue<L>("nuviGoodSay")}, {22, call(&L::thumbUpAnimDone)}}},
    {"bodyBaby_Thumb_Anicopy_398", 2, {{6, cue<L>("nuviPerfectSay")}, {25, call(&L::thumbUpAnimDone)}}},
    {"Mc_Timer_462", 1, {{1, restOnFirst}, {14, all({stopHere(), call(&L::timerBatMcDone)})}}},
    {"mc_clockHand_465", 3, {{84, call(&L::waitFrCoockDone)}}},
    {"bodyBab_Smellwasdelicious_415",
     2,
     {{3, cue<L>("smellSound")},
      {15, cue<L>("talk")},
      {47, cue<L>("stopTalk")},
      {49, call(&L::smellAnimDone)}}},
    {"MC_Saucepan_Drop_417",
     2,
     {{9, [](LevelClip& c) { c.parent()->child("allPrdct").visible = true; }},
      {13, all({stopHere(), call(&L::dropCocokedAnimDone)})}}},
    {"Mc_Mixing_Wid_Masher_421",
     2,
     {{6, cue<L>("smashBowlSoundStop")}, {8, all({stopHere(), call(&L::pureeMixAnim1Done)})}}},
    {"Mc_Mixing_Wid_Masher_Loop_422",
     2,
     {{7, cue<L>("smashBowlSoundStop")}, {9, all({stopHere(), call(&L::pureeMixAnim2Done)})}}},
    {"Mc_Mixing_Wid_Masher_Final_423",
     2,
     {{8, cue<L>("smashBowlSoundStop")}, {13, call(&L::pureeMixAnimDone)}}},
    {"bodyBaby_Look_at_Saucepan_bowl01_410",
     2,
     {{3, cue<L>("nuviTalk")}, {49, cue<L>("nuviTalkStop")}, {54, call(&L::lookTastyDone)}}},
    {"rufo_Look_n_Lcking_ani_364", 2, {{4, cue<L>("rufoSlurpSound")}, {13, call(&L::lipLickngDone)}}},
    // Poses with callbacks that no step of the chain shows.
    {"Babystnd3_4_step2_wid_Tray_343", 4, {{10, count(&L::loopCntH, 1, &L::thinkPureeBowlDone)}}},
    {"Babystnd3_4laugh_wid_try_351", 4, {{7, count(&L::loopCntH, 3, &L::laughBowlDone)}}},
    {"bodyBaby_Hurry_395", 2, {{12, count(&L::loopCntH, 2, &L::hurraySayDone)}}},
    // Clips that only rest and set their input.
    {"MC_Apper_424", 0, {{1, restOnFirst}}},
    {"MC_freeze_296", 0, {{1, restOnFirst}}},
    {"Mc_Gas_Button_452", 0, {{1, restOnFirst}}},
    {"bodyBabydragobject_481", 0, {{1, restOnFirst}}},
    {"Mc_Saucepancopy_433", 0, {{1, restOnFirst}}},
    {"Spoonf_294", 0, {{1, restOnFirst}}},
    {"roundarrow_448", 0, {{1, input(false, false)}}},
    {"Symbol15_451", 0, {{1, input(true, false)}}},
};

} // namespace

const std::vector<ClipRow>& level2Clips() {
    return rows;
}

} // namespace cw
