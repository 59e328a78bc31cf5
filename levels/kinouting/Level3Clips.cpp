// The animation clips of level 3: Nuvi's talks, her eating and her look at Rufo, Rufo's ball play, his
// bottle, spoon, plate and tantrum poses, and the props (the lunch popup, the mixer, the pour and the
// scooping bowl on Rufo's tray). Poses, inner poses included, reach the level two parents up; the
// bowl's clips three.

#include "OutingClipTables.hpp"
#include "Step3_Kinouting.hpp"

#include "sound/catalogues/KinoutingSounds.hpp"

namespace cw {
namespace {

using L = Step3_Kinouting;
using S = KinoutingSounds;

// A pose that goes back to its "fr_loop" until the second pass, then plays on.
FrameDo secondPassOn(int up) {
    return withLevel<L>(up, [](L& l, ScriptedClip& c) {
        if (++l.loopCntM < 2) {
            c.gotoAndPlay("fr_loop");
            return;
        }
        l.loopCntM = 0;
    });
}

const std::vector<ClipScript> rows{
    // Nuvi.
    {"bodyBaby_Keep_Dwn_Mobail_461",
     {{1, cueAt<L>(2, "stopTalk")}, {21, stopThen(callAt<L>(2, &L::phoneDroped))}}},
    {"bodyBaby_Talk_To_Rufo_02_462",
     {{6, cueAt<L>(2, "talk")},
      {49, cueAt<L>(2, "stopTalk")},
      {51, stopThen(callAt<L>(2, &L::foodDiagDone))}}},
    {"bodyBaby_Talk_To_Rufo_03copy_463",
     {{6, cueAt<L>(2, "no")},
      {17, cueAt<L>(2, "talk")},
      {48, cueAt<L>(2, "stopTalk")},
      {50, stopThen(callAt<L>(2, &L::dontDiagDone))}}},
    {"bodyBaby_Talk_To_Rufo_457",
     {{6, cueAt<L>(2, "talk")},
      {48, cueAt<L>(2, "stopTalk")},
      {52, stopThen(callAt<L>(2, &L::purryDiagDone))}}},
    {"bodyBabyletmefinish_456",
     {{12, cueAt<L>(2, "talk")}, {56, cueAt<L>(2, "stopTalk")}, {59, stopThen(callAt<L>(2, &L::yummyDone))}}},
    {"bodyBaby_Eating_Graps_451",
     {{14, cueAt<L>(2, "eat")},
      {46, stopSound(S::SOUND_EAT)},
      {51, stopThen(withLevel<L>(2,
                                 [](L& l, ScriptedClip&) {
                                     l.mc("rufo.innerRufo").gotoAndPlay("fr_cnt");
                                     l.mc("nuvi").gotoAndStop("eatAnim1");
                                 }))}}},
    {"bodyBaby_Eating_Apple_455",
     {{21, cueAt<L>(2, "eat")}, {62, stopSound(S::SOUND_EAT)}, {64, stopThen(callAt<L>(2, &L::grapesDone))}}},
    {"bodyBaby_Talk_To_Unkw_Look_At_Rufo_460",
     {{1, cueAt<L>(2, "stopTalk")},
      {7, cueAt<L>(2, "look")},
      {15, playFrom("fr_loop")},
      {23, stopThen(withLevel<L>(2,
                                 [](L& l, ScriptedClip&) {
                                     l.isTalk1.start();
                                     l.playEffects("talk");
                                     l.mc("nuvi").gotoAndStop("callAnim");
                                 }))}}},

    // Rufo.
    {"rufo_Play_Wid_Ball_440", {{12, stopThen(holderTo("ballPlayAnim1"))}}},
    {"rufo_Play_Wid_Ball_02__444",
     {{10, sendAt<L>(2, "nuvi", "lookAnim")}, {16, stopThen(holderTo("ballPlayAnim3"))}}},
    {"rufo_Play_Wid_Ball_02_Look_At_Nuvuu_445",
     {{5, stopSound(S::SOUND_TRY)},
      {12, withLevel<L>(2,
                        [](L& l, ScriptedClip& c) {
                            if (++l.loopCntM == 1) {
                                // His first look sends Nuvi's look on to its end.
                                l.mc("nuvi.innerNuvi").gotoAndPlay("fr_end");
                                c.gotoAndPlay("fr_loop");
                            } else {
                                l.loopCntM = 0;
                            }
                        })},
      {15, stopThen(steps({cueAt<L>(2, "try"), holderTo("ballPlayAnim1")}))}}},
    {"rufo_tryingtoopen_446",
     {{10, withLevel<L>(2,
                        [](L& l, ScriptedClip& c) {
                            if (++l.loopCntM == 3) l.mc("nuvi").gotoAndStop("diag2Anim");
                            c.gotoAndPlay("fr_loop");
                        })},
      {17, stopThen(withLevel<L>(2,
                                 [](L& l, ScriptedClip&) {
                                     l.playEffects("milk");
                                     l.mc("rufo").gotoAndStop("milkAnim");
                                 }))}}},
    {"rufo_Drinking_Milk_422",
     {{27, stopSound(S::SOUND_MILK)},
      {28, withLevel<L>(2,
                        [](L& l, ScriptedClip&) {
                            auto& milk = l.mc("milk");
                            milk.visible = true;
                            milk.gotoAndStop(2);
                        })},
      {34, stopThen(callAt<L>(2, &L::milkDone))}}},
    {"rufo_Play_wid_Spoon_426",
     {{2, cueAt<L>(2, "rufoHappy")},
      {35, playFrom("fr_loop")},
      {42, stopThen(sendAt<L>(2, "rufo", "sadAnim"))}}},
    {"rufo_Look_at_Bowl_429",
     {{1, stopSound(S::SOUND_MOVE)}, {15, cueAt<L>(2, "shout")}, {27, stopThen(holderTo("lookNuvi"))}}},
    {"rufo_Pull_Plate_431",
     {{7, cueAt<L>(2, "try")},
      {13, secondPassOn(2)},
      {14, stopSound(S::SOUND_TRY)},
      {18, stopThen(callAt<L>(2, &L::rufoSaeDone))}}},
    {"rufo_Angry_n_thumping_432",
     {{6, cueAt<L>(2, "scream")}, {15, secondPassOn(2)}, {21, stopThen(callAt<L>(2, &L::angerShown))}}},
    {"rufo_Eating_03_434", {{3, cueAt<L>(2, "slurp")}, {11, stopThen(callAt<L>(2, &L::eatDone))}}},

    // Props.
    {"Mc_Pop_Up_Stepdfgfd_493",
     {{7, stopThen(withLevel<L>(2, [](L& l, ScriptedClip&) { l.isText.start(); }))},
      {16, stopThen(callAt<L>(2, &L::popUpDone))}}},
    {"Mc_Mixin_Ani_472",
     {{13, withLevel<L>(2,
                        [](L& l, ScriptedClip& c) {
                            if (++l.loopCntH1 < 3) {
                                c.gotoAndPlay("fr_loop");
                                return;
                            }
                            l.loopCntH1 = 0;
                        })},
      {16, callAt<L>(2, &L::setNext)},
      {22, playFrom("fr_loop1")}}},
    {"Drop_Apple_L_482",
     {{3, cueAt<L>(2, "pour")}, {11, stopSound(S::SOUND_POUR)}, {14, stopThen(callAt<L>(2, &L::pourDone))}}},
    {"MC_MMghjh_436", {{8, stopThen(callAt<L>(3, &L::purryTaken))}}},
    {"MC_MMghjhcopy_438", {{8, stopThen(callAt<L>(3, &L::purryTaken1))}}},
    {"MC_MMghjhcopy2_439", {{8, stopThen(callAt<L>(3, &L::purryTaken2))}}},
    {"Mc_Mixersscopy_377", {{1, steps({stopHere(), inputFlags(true, false)})}}},
    {"Mc_Mixersscopy2_509", {{1, inputFlags(false, false)}}},
    {"MC_P_504", {{1, steps({stopHere(), inputFlags(false, false)})}}},
};

} // namespace

const std::vector<ClipScript>& level3Clips() {
    return rows;
}

} // namespace cw
