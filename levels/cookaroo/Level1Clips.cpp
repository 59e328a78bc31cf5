// The animation clips of kitchen level 1, in the order of the level's chain.

#include "KitchenClips.hpp"
#include "Step1_Cookaroo.hpp"
#include "Step3_Cookaroo.hpp"

#include "sound/SoundController_Cookaroo.hpp"

namespace cw {
namespace {

using L = Step1_Cookaroo;
using S = CookarooSounds;

// The talk clips that level 3 places too: their sounds play in either level, their callback in level 1.
ClipAction talkCue(const std::string& word) {
    return cueEither<Step1_Cookaroo, Step3_Cookaroo>(word);
}

const std::vector<ClipRow> rows{
    {"bodyBaby_Play_wid_Game_111", 2, {{18, cue<L>("laugh")}, {39, withLevel<L>([](L& l, LevelClip& c) {
                                                                   l.playEffects("stopLaugh");
                                                                   if (l.isCan2)
                                                                       c.parentClip()->gotoAndStop(
                                                                           "playWithIPad1");
                                                               })}}},
    {"bodyBaby_Play_wid_Gamecopy_114",
     2,
     {{19, cue<L>("laugh")},
      {43, all({cue<L>("stopLaugh"), cue<L>("toyMovSoundStop"), call(&L::tabPlayAnimDone)})}}},
    {"bodyBabynormal_Wid_Game_117", 2, {{11, count(&L::loopCntH, 2, &L::lookVRufoDone)}}},
    {"Babysitt3_4_Playing_Wid_rufy_226", 2, {{17, count(&L::loopCnt, 2, &L::playBothBallDone)}}},
    {"rufo_Say_Mamasay_162", 2, {{18, call(&L::wantMomDone)}}},
    {"Babysitt3_4_say_Momgoing__________232",
     2,
     {{5, talkCue("nuviTalk")}, {60, talkCue("nuviTalkStop")}, {64, call(&L::gngFrMeetingDone)}}},
    {"rufo_drink_Milk_174",
     2,
     {{1, withLevel<L>([](L& l, LevelClip& c) {
           l.playEffects("milkDrink");
           // The second sip plays on the second pass only.
           if (l.loopCntH == 1) c.mc("milkBottle").gotoAndPlay("secSip");
       })},
      {8, cue<L>("milkDrinkStop")},
      {19, count(&L::loopCntH, 1, &L::drinkMilkAnimDone)}}},
    {"rufo_drink_Milksdfsd_178",
     2,
     {{17, cue<L>("milkDrinkStop")}, {43, cue<L>("bottleThrow")}, {63, call(&L::dropMilkBttlDone)}}},
    {"rufo_Move_Bowl_N_say_no_166",
     2,
     {{8, cue<L>("noRufoSay")},
      {14, withLevel<L>([](L& l, LevelClip&) { l.mc("baby").gotoAndStop("shockingANim"); })},
      {24, call(&L::bowlHitBackAnimDone)}}},
    {"Babysitt3_4_Shockingexpression_239",
     2,
     {{14, cue<L>("nuviScareSound")},
      // The stretch from "midLev" to here plays three times.
      {21, withLevel<L>([](L& l, LevelClip& c) {
           if (++l.loopCntH > 2)
               l.loopCntH = 0;
           else
               c.gotoAndPlay("midLev");
       })},
      {31, call(&L::shockingANimDone)}}},
    {"Babysitt_Think_233", 2, {{9, count(&L::loopCntH, 2, &L::thinkMilkDone)}}},
    {"Babysitt_Think_Chutki_Ani_235", 2, {{15, call(&L::ideaAnimDone)}}},
    {"Babysitt3_4_say_Momgoing___01_237",
     2,
     {{4, talkCue("nuviTalk")}, {49, talkCue("nuviTalkStop")}, {53, call(&L::uWantTalkDone)}}},
    {"rufo_Say_Mama_170", 2, {{4, cue<L>("rufoShortlaugh")}, {20, call(&L::yesTalkDone)}}},
    {"MC_Bal_regalat_183", 1, {{25, all({stopHere(), call(&L::rollingDone)})}}},
    {"Babysitt_wid_Rufy_238", 2, {{20, cue<L>("nuviTalk")}, {48, call(&L::rufoPullAnimDone)}}},
    {"iconk1_241",
     1,
     {{1, all({stopHere(), childrenOff()})},
      {10, all({stopHere(), childrenOff(), call(&L::hintArrowDone)})},
      {15, stopHere()}}},
    {"iconk_242",
     2,
     {{8, withLevel<L>([](L& l, LevelClip& c) {
           if (c.parentClip()->currentLabel() == "stayStatic") l.playEffects("highlighSelLoop");
       })},
      {21, withLevel<L>([](L&, LevelClip&) { stopSoundNow(S::SOUND_HIGHLIGHTLOOP); })}}},
    {"bodyBabynorm_zip_120", 2, {{9, call(&L::goesInKitchenDone)}}},
    {"bodyBabynorm_Wid_tray_01_125", 2, {{8, call(&L::comeBackKitchenDone)}}},
    {"MC_Tray_Frnt_step01_182",
     0,
     {{1, all({stopHere(), input(true, false)})}, {2, all({stopHere(), input(false, false)})}}},
    {"Babysittfordragobjects_284", 0, {{1, all({stopHere(), childrenOff()})}}},
    {"Babysitt_Look_at_Milk_Bottel_234", 2, {{13, call(&L::milkBottlCheckDone)}}},
};

} // namespace

const std::vector<ClipRow>& level1Clips() {
    return rows;
}

} // namespace cw
