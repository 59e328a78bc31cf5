// Level 1's animation clips, frame by frame: the poses of Nuvi, the nanny and Rufo that time the story,
// the paper ball and the plane in flight, the bathroom doors, the bottle warmer, and the nanny, crib and
// bottle clips whose first frames only stop them and set their input.

#include "SharedClips.hpp"
#include "Step1_Kinmuddle.hpp"
#include "episode/clip/ClipSteps.hpp"

#include "sound/catalogues/KinmuddleSounds.hpp"

namespace cw::kinmuddle {

namespace {

using namespace clip;

using L = Step1_Kinmuddle;
using S = KinmuddleSounds;
using Act = clip::Step;

// Closes Nuvi's bubble from a frame step. In the rows it comes ahead of the level callback or the
// send that moves the story on. Keep that order: a callback that opened the bubble for her next
// wish would otherwise see it closed again straight away.
Act closeH() {
    // Works on the level and ignores the clip whose frame runs it, so a row for any clip of this
    // level can use it.
    return with<L>([](L& l, Clip&) { l.close("hintH"); });
}
// Plays by cue word, where stopSounds() takes sound ids. The word has to be in the level's cue
// table: "rufoCry" and "talk" come from commonCues(), while words such as "paperCrumble" are not
// among those it adds and need an entry from elsewhere. In the drawing and eating poses the stop
// stands before the cue on the same frame, so a repeat starts the sound afresh instead of laying
// it over itself.
Act cueOf(const char* word) {
    return cue(word);
}
// A character or prop clip whose children take no pointer input, so that a tap anywhere on it names it.
clip::Step childrenInert(bool selfToo = false) {
    // Captures selfToo by value because the step runs on a later frame, long after this function
    // has returned. The feeding bottle uses both forms: on frame 1 it can still be tapped as a
    // whole, and on frame 2 it takes no input at all. The step only ever switches input off, so
    // code that wants the bottle tappable again after frame 2 has to set mouseEnabled itself;
    // going back to frame 1 does not do it.
    return [selfToo](Clip& c) {
        // Holds the clip on this frame until something sends it elsewhere. The input flags below
        // belong to the clip, not to the frame, so they outlast it.
        c.stop();
        c.mouseChildren = false;
        // With the children already inert, this leaves no part of the clip that can receive a tap.
        if (selfToo) c.mouseEnabled = false;
    };
}

} // namespace

// Each row names a library clip and lists steps by frame. The usual pose plays to its last frame,
// stops and calls a level method, which decides what follows: "come_241" waits on frame 1, and
// once played it stops on frame 10 and calls cameOut(). Where a frame both stops and calls the
// level, the stop comes first, so that a callback which sends the same clip to a new label is not
// halted afterwards. A dotted target such as "crib.rufo" is a clip inside another, so the crib is
// sent to "rufo" before Rufo is sent to "cry_pant".
const std::vector<ClipRow>& level1Clips() {
    // Poses that repeat count their passes in the level's loop counters. In the apple pose, frame
    // 23 calls cryRufo() on pass 1, does nothing on pass 2, and on pass 3 stops, zeroes loopCntH
    // and calls appleEaten(). The dipping pose goes back to "dipAgain" after pass 1, and after
    // pass 2 runs on to frame 17. Several clips share one counter, so each must zero it when its
    // loop ends; a leftover count would cut the next clip's loop short. The isA test ties the rows
    // to Step1_Kinmuddle, whose members the steps use.
    static const std::vector<ClipRow> rows = serving(
        2, isA<Step1_Kinmuddle>,
        {
            {"Nanny_side_01_443", {{1, {childrenInert()}}}, 1},
            {"cribstep01_248", {{1, {childrenInert()}}}, 1},
            {"Mc_Feedingbottle_423", {{1, {childrenInert()}}, {2, {childrenInert(true)}}}, 1},
            // Painting.
            {"nanny_side_normalwcolortonuvilcopy_148", {{25, {stop(), call(&L::gaveColor)}}}},
            {"nanny_side_2_makepainting_156",
             {{35, {stop(), send("baby1", "say_ok"), send("nanny3", "normal")}}}},
            {"bodyBabynormalsitwboxok_193", {{6, {cueOf("ok")}}, {21, {stop(), call(&L::baby1Ok)}}}},
            {"bodyBabynormalwccopy2_354", {{11, {stop(), call(&L::actionDoneH2)}}}},
            {"bodyBabynormaldipwithcolor_355",
             {{13, {countFrom(&L::loopCntH, 2, {zero(&L::loopCntH)}, {playFrom("dipAgain")})}},
              {17, {stop(), call(&L::colorDip)}}}},
            {"bodyBabynormalsitwtableccopy4_359",
             {{11,
               {only<L>(
                   {countFrom(&L::loopCntH, 2,
                              {stop(), zero(&L::loopCntH), all({closeH(), call(&L::actionDoneH2)})})})}}}},
            {"bodyBabynormalsithandondress_360", {{25, {stop(), call(&L::actionDoneH2)}}}},
            {"bodyBabynormal6_putonpaper_370", {{19, {stop(), call(&L::printOnPaper)}}}},
            {"bodyBabynormaldon_tlike_371",
             {{6, {cueOf("paperCrumble")}},
              {21, {stopSounds({S::SOUND_CRUMBLE})}},
              {27, {cueOf("paperThrow")}},
              {29, {with<L>([](L& l, Clip&) { l.show("paperBall"); })}},
              {30, {with<L>([](L& l, Clip&) { l.mc("paperBall").gotoAndPlay(2); })}},
              {36, {stop(), call(&L::paperBallThrown)}}}},
            {"crumbledthatpaper_428",
             {{1, {stop()}},
              {13, {send("nanny1", "shock")}},
              {19, {stop(), stopSounds({S::SOUND_THROWPAPER}), call(&L::paperBallLanded)}}},
             1},
            {"nanny_sit_Shockedface_132",
             {{2, {cueOf("shockNanny")}},
              {25, {stop(), stopSounds({S::SOUND_AFRAIDN, S::SOUND_SHOCKN}), call(&L::shock1)}}}},
            // The telling-off and the shower.
            {"nanny_side_changeclothes_318",
             {{8, {cueOf("nannyNo")}},
              {18, {send("baby2", "look_upset_old")}},
              {53, {stop(), call(&L::scoldNuvi1)}}}},
            {"bodyBabynormalsitokcopy_374",
             {{8, {cueOf("ok")}}, {29, {stop(), stopSounds({S::SOUND_OK}), call(&L::actionDoneH22)}}}},
            {"come_241", {{1, {stop()}}, {10, {stop(), call(&L::cameOut)}}}},
            {"nanny_side_9_drawsomethinggood_320", {{44, {stop(), call(&L::drawSmthng)}}}},
            {"bodyBabyupset_sayok_widpaper_newdress_380",
             {{6, {cueOf("talk")}},
              {25,
               {send("crib", "rufo"), send("crib.rufo", "cry_pant"), stopSounds({S::SOUND_SLEEPM}),
                cueOf("stopTalk"), cueOf("rufoCry")}},
              {31, {stop(), stopSounds({S::SOUND_OK}), call(&L::actionDoneN)}}}},
            {"bodyBabynormalsitndraws_395",
             {{4, {stopSounds({S::SOUND_DRAW}), cueOf("drawing")}},
              {7, {stopSounds({S::SOUND_DRAW})}},
              {16, {stopSounds({S::SOUND_DRAW}), cueOf("drawing")}}}},
            // The nappy.
            {"nanny_side_removenappy_452",
             {{15, {send("crib.rufo", "cry_messy")}}, {16, {stop(), call(&L::actionDoneN)}}}},
            {"nanny_side_cleancradlewee_457",
             {{9, {countFrom(&L::loopCntN, 2, {stop(), zero(&L::loopCntN), call(&L::tissueDone)})}}}},
            {"nanny_side_cleancradleweepees_458",
             {{8, {cueOf("nannyScared")}},
              {16, {stopSounds({S::SOUND_DRAW}), send("baby2", "look_nanny_new1")}},
              {25, {stop(), call(&L::rufoPees)}}}},
            {"nannycome_232", {{1, {stop()}}, {7, {stop(), call(&L::actionDoneN)}}}},
            {"nanny_side_powderani_462",
             {{11,
               {count(&L::loopCntN, {{1, {send("crib.rufo", "powder")}}},
                      {stop(), zero(&L::loopCntN), call(&L::actionDoneN)})}}}},
            {"nanny_side_normalsitlooknewnappy_464",
             {{7, {send("crib.rufo", "normal_new")}}, {12, {stop(), call(&L::diaperDone)}}}},
            {"nanny_side_15_pamper_465",
             {{11,
               {count(&L::loopCntN, {{1, {call(&L::rufoPamperedAsleep)}}},
                      {stop(), zero(&L::loopCntN), call(&L::pamperEnds)})}}}},
            {"bodyBabylookatNanny_399", {{23, {stop(), send("baby2", "think")}}}},
            {"bodyBabynormalsitnthinking_400",
             {{11,
               {countFrom(&L::loopCnt1, 2,
                          {stop(), zero(&L::loopCnt1),
                           all({with<L>([](L& l, Clip&) { l.show("pencil"); }), stopSounds({S::SOUND_DRAW}),
                                call(&L::actionDoneH2)})})}}}},
            // The planes.
            {"bodyBabynormalsit_airplane_making_anim_404", {{14, {stop(), call(&L::planeReady)}}}},
            {"bodyBabynormalsitnflyingairplane_407",
             {{4, {cueOf("flySmall")}}, {22, {stop(), stopSounds({S::SOUND_FLYS}), call(&L::actionDoneH2)}}}},
            {"bodyBabynormalsitnflyingairplane1_408",
             {{6, {cueOf("flyLong")}}, {10, {stop(), call(&L::plane2Done)}}}},
            {"airplane_427",
             {{1, {stop()}},
              {40, {stop(), stopSounds({S::SOUND_LAUGH, S::SOUND_FLYL}), call(&L::planeStuck)}}},
             1},
            {"bodyBabyupset_looknanny_widpaper_newdresscopy2_409",
             {{11,
               {count(&L::loopCntH,
                      {{2, {stop(), zero(&L::loopCntH), closeH(), call(&L::actionDoneH2)}}})}}}},
            // The prank.
            {"bodyBaby3_4normallookatNanny_337", {{20, {stop(), call(&L::lookNanny6)}}}},
            {"bodyBaby3_4normalairplane_think1_338",
             {{11,
               {countFrom(&L::loopCntH, 2,
                          {stop(), zero(&L::loopCntH), all({closeH(), send("baby4", "pull_cheek")})})}}}},
            {"bodyBaby3_4pullcheeks_339",
             {{12,
               {with<L>([](L& l, Clip&) { l.rufoQuiet(); }), send("crib.rufo", "cry_new"), cueOf("rufoCry")}},
              {21, {stop(), call(&L::cheekPulled)}}}},
            {"MC_nuvi_go_anim_L1_342", {{8, {stop(), call(&L::placeChanged)}}}},
            {"nanny_sit_normalremot_170",
             {{7, {send("crib", "swing")}}, {9, {stop(), call(&L::remoteDone)}}}},
            // The milk.
            {"nanny_side_normalsitlook_thinkL1copy_471",
             {{11,
               {countFrom(&L::loopCntN, 2,
                          {stop(), zero(&L::loopCntN),
                           all({stopSounds({S::SOUND_THINKN}), call(&L::actionDoneN)})})}}}},
            {"animaion_330", {{9, {stop(), call(&L::milkFilled)}}}},
            {"animaioncopy3_334", {{1, {stop(), call(&L::milkFilled)}}}},
            {"bro_sidebabynewnappycopy2_286",
             {{13,
               {only<L>({countFrom(&L::loopCntM, 2, {stop(), zero(&L::loopCntM), call(&L::milkThrow)})})}}},
             3},
            {"bro_sidebabymilkonnanny_sface_289", {{18, {stop(), call(&L::milkPoured)}}}, 3},
            {"nanny_side_milk_466", {{4, {cueOf("nannyScared")}}, {20, {stop(), call(&L::actionDoneN)}}}},
            {"nanny_side_clearherface_469",
             {{10,
               {countFrom(&L::loopCntN, 2,
                          {stop(), zero(&L::loopCntN),
                           all({with<L>([](L& l, Clip&) { l.show("napkin"); }), call(&L::actionDoneN)})})}}}},
            // Hungry Nuvi, the apple, Rufo in the nanny's arms.
            {"bodyBaby3_4normal_hungryanimation_440",
             {{9, {countFrom(&L::loopCntH, 2, {stop(), zero(&L::loopCntH), call(&L::hungry)})}}}},
            {"bodyBaby3_425_pullsNanny_sdress_221",
             {{6, {cueOf("talk")}},
              {14, {countFrom(&L::loopCntH, 3, {zero(&L::loopCntH)}, {playFrom("start1")})}},
              {15, {cueOf("stopTalk")}},
              {22, {stop(), call(&L::pullDress)}}}},
            {"bodyBaby3_4normal26_eatingapple_223",
             {{7, {stopSounds({S::SOUND_EAT}), cueOf("eat")}},
              {23,
               {count(&L::loopCntH, {{1, {call(&L::cryRufo)}},
                                     {3, {stop(), zero(&L::loopCntH), call(&L::appleEaten)}}})}}}},
            {"nanny_side_normal_Oh_Mybaby_472",
             {{15, {countFrom(&L::loopCntN, 3, {zero(&L::loopCntN)}, {playFrom("start1")})}},
              {19, {stop(), call(&L::myBaby)}}}},
            {"bodyBaby3_4Iamstillhungry_431",
             {{7, {cueOf("talk")}}, {41, {cueOf("stopTalk")}}, {45, {stop(), call(&L::stillHungry)}}}},
            {"nanny_side_Waitforsome_478",
             {{20, {countFrom(&L::loopCntN, 2, {zero(&L::loopCntN)}, {playFrom("start1")})}},
              {43, {countFrom(&L::loopCntN, 2, {zero(&L::loopCntN)}, {playFrom("start2")})}},
              {49, {stop(), zero(&L::loopCntN), call(&L::actionDoneN)}}}},
            {"bodyBaby3_4ok_432", {{7, {cueOf("ok")}}, {27, {stop(), call(&L::baby6OK)}}}},
            {"nannygo_174", {{6, {stop(), call(&L::nannyGone)}}}},
        });
    // The table is built on the first call and lives until the program ends, so references to its
    // rows stay valid. Its steps hold no level of their own and can serve each new run of the
    // level.
    return rows;
}

} // namespace cw::kinmuddle
