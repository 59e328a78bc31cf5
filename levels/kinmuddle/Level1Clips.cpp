// Level 1's animation clips, frame by frame: the poses of Nuvi, the nanny and Rufo that time the story,
// the paper ball and the plane in flight, the bathroom doors, the bottle warmer, and the nanny, crib and
// bottle clips whose first frames only stop them and set their input.

#include "PoseClips.hpp"
#include "Step1_Kinmuddle.hpp"

#include "sound/catalogues/KinmuddleSounds.hpp"

namespace cw {

namespace {

using L = Step1_Kinmuddle;
using S = KinmuddleSounds;
using Act = PoseAct<L>;

Act closeH() {
    return on<L>([](L& l) { l.close("hintH"); });
}
Act cueOf(const char* word) {
    return cue<L>(word);
}
// A character or prop clip whose children take no pointer input, so that a tap anywhere on it names it.
PoseAct<L> childrenInert(bool selfToo = false) {
    return [selfToo](Pose<L>& p) {
        p.clip.stop();
        p.clip.mouseChildren = false;
        if (selfToo) p.clip.mouseEnabled = false;
    };
}

} // namespace

const std::vector<ClipScript>& level1Clips() {
    static const std::vector<ClipScript> clips = {
        pose<L>("Nanny_side_01_443", 0, {{1, childrenInert()}}),
        pose<L>("cribstep01_248", 0, {{1, childrenInert()}}),
        pose<L>("Mc_Feedingbottle_423", 0, {{1, childrenInert()}, {2, childrenInert(true)}}),
        // Painting.
        pose<L>("nanny_side_normalwcolortonuvilcopy_148", 2, {{25, stopThen<L>(&L::gaveColor)}}),
        pose<L>("nanny_side_2_makepainting_156", 2,
                {{35, all<L>({stops<L>(), send<L>("baby1", "say_ok"), send<L>("nanny3", "normal")})}}),
        pose<L>("bodyBabynormalsitwboxok_193", 2, {{6, cueOf("ok")}, {21, stopThen<L>(&L::baby1Ok)}}),
        pose<L>("bodyBabynormalwccopy2_354", 2, {{11, stopThen<L>(&L::actionDoneH2)}}),
        pose<L>("bodyBabynormaldipwithcolor_355", 2,
                {{13, replays<L>(&L::loopCntH, 2, "dipAgain")}, {17, stopThen<L>(&L::colorDip)}}),
        pose<L>("bodyBabynormalsitwtableccopy4_359", 2,
                {{11, guarded<L>(counted<L>(&L::loopCntH, 2, all<L>({closeH(), calls<L>(&L::actionDoneH2)})))}}),
        pose<L>("bodyBabynormalsithandondress_360", 2, {{25, stopThen<L>(&L::actionDoneH2)}}),
        pose<L>("bodyBabynormal6_putonpaper_370", 2, {{19, stopThen<L>(&L::printOnPaper)}}),
        pose<L>("bodyBabynormaldon_tlike_371", 2,
                {{6, cueOf("paperCrumble")},
                 {21, silences<L>({S::SOUND_CRUMBLE})},
                 {27, cueOf("paperThrow")},
                 {29, on<L>([](L& l) { l.show("paperBall"); })},
                 {30, on<L>([](L& l) { l.mc("paperBall").gotoAndPlay(2); })},
                 {36, all<L>({stops<L>(), on<L>([](L& l) {
                                  l.responseTimeH() = 0;
                                  l.send("baby2", "normal_color_dress");
                              })})}}),
        pose<L>("crumbledthatpaper_428", 1,
                {{1, stops<L>()},
                 {13, send<L>("nanny1", "shock")},
                 {19, all<L>({stops<L>(), silences<L>({S::SOUND_THROWPAPER}), on<L>([](L& l) {
                                  l.show("bola1");
                                  l.hide("paperBall");
                              })})}}),
        pose<L>("nanny_sit_Shockedface_132", 2,
                {{2, cueOf("shockNanny")},
                 {25, all<L>({stops<L>(), silences<L>({S::SOUND_AFRAIDN, S::SOUND_SHOCKN}), calls<L>(&L::shock1)})}}),
        // The telling-off and the shower.
        pose<L>("nanny_side_changeclothes_318", 2,
                {{8, cueOf("nannyNo")}, {18, send<L>("baby2", "look_upset_old")}, {53, stopThen<L>(&L::scoldNuvi1)}}),
        pose<L>("bodyBabynormalsitokcopy_374", 2,
                {{8, cueOf("ok")},
                 {29, all<L>({stops<L>(), silences<L>({S::SOUND_OK}), calls<L>(&L::actionDoneH22)})}}),
        pose<L>("come_241", 2, {{1, stops<L>()}, {10, stopThen<L>(&L::cameOut)}}),
        pose<L>("nanny_side_9_drawsomethinggood_320", 2, {{44, stopThen<L>(&L::drawSmthng)}}),
        pose<L>("bodyBabyupset_sayok_widpaper_newdress_380", 2,
                {{6, cueOf("talk")},
                 {25, all<L>({send<L>("crib", "rufo"), send<L>("crib.rufo", "cry_pant"), silences<L>({S::SOUND_SLEEPM}),
                              cueOf("stopTalk"), cueOf("rufoCry")})},
                 {31, all<L>({stops<L>(), silences<L>({S::SOUND_OK}), calls<L>(&L::actionDoneN)})}}),
        pose<L>("bodyBabynormalsitndraws_395", 2,
                {{4, all<L>({silences<L>({S::SOUND_DRAW}), cueOf("drawing")})},
                 {7, silences<L>({S::SOUND_DRAW})},
                 {16, all<L>({silences<L>({S::SOUND_DRAW}), cueOf("drawing")})}}),
        // The nappy.
        pose<L>("nanny_side_removenappy_452", 2,
                {{15, send<L>("crib.rufo", "cry_messy")}, {16, stopThen<L>(&L::actionDoneN)}}),
        pose<L>("nanny_side_cleancradlewee_457", 2,
                {{9, counted<L>(&L::loopCntN, 2, calls<L>(&L::tissueDone))}}),
        pose<L>("nanny_side_cleancradleweepees_458", 2,
                {{8, cueOf("nannyScared")},
                 {16, all<L>({silences<L>({S::SOUND_DRAW}), send<L>("baby2", "look_nanny_new1")})},
                 {25, stopThen<L>(&L::rufoPees)}}),
        pose<L>("nannycome_232", 2, {{1, stops<L>()}, {7, stopThen<L>(&L::actionDoneN)}}),
        pose<L>("nanny_side_powderani_462", 2,
                {{11, [](Pose<L>& p) {
                      if (!p.level) return;
                      L& l = *p.level;
                      if (++l.loopCntN == 1) {
                          l.send("crib.rufo", "powder");
                      } else {
                          p.clip.stop();
                          l.loopCntN = 0;
                          l.actionDoneN();
                      }
                  }}}),
        pose<L>("nanny_side_normalsitlooknewnappy_464", 2,
                {{7, send<L>("crib.rufo", "normal_new")}, {12, stopThen<L>(&L::diaperDone)}}),
        pose<L>("nanny_side_15_pamper_465", 2,
                {{11, [](Pose<L>& p) {
                      if (!p.level) return;
                      L& l = *p.level;
                      if (++l.loopCntN == 1) {
                          l.send("crib.rufo", "sleep_new");
                          l.playCue("rufoSleep");
                          return;
                      }
                      p.clip.stop();
                      l.loopCntN = 0;
                      if (l.nextAction == "n_nanny12")
                          l.actionDoneN();
                      else
                          l.send("nanny2", "normal_sit");
                  }}}),
        pose<L>("bodyBabylookatNanny_399", 2, {{23, all<L>({stops<L>(), send<L>("baby2", "think")})}}),
        pose<L>("bodyBabynormalsitnthinking_400", 2,
                {{11, counted<L>(&L::loopCnt1, 2, all<L>({on<L>([](L& l) { l.show("pencil"); }),
                                                         silences<L>({S::SOUND_DRAW}),
                                                         calls<L>(&L::actionDoneH2)}))}}),
        // The planes.
        pose<L>("bodyBabynormalsit_airplane_making_anim_404", 2,
                {{14, all<L>({stops<L>(), on<L>([](L& l) {
                                  l.show("plane1");
                                  l.input("plane1", true, false);
                                  l.send("baby2", "normal_new");
                              })})}}),
        pose<L>("bodyBabynormalsitnflyingairplane_407", 2,
                {{4, cueOf("flySmall")},
                 {22, all<L>({stops<L>(), silences<L>({S::SOUND_FLYS}), calls<L>(&L::actionDoneH2)})}}),
        pose<L>("bodyBabynormalsitnflyingairplane1_408", 2, {{6, cueOf("flyLong")}, {10, stopThen<L>(&L::plane2Done)}}),
        pose<L>("airplane_427", 1,
                {{1, stops<L>()},
                 {40, all<L>({stops<L>(), silences<L>({S::SOUND_LAUGH, S::SOUND_FLYL}), calls<L>(&L::planeStuck)})}}),
        pose<L>("bodyBabyupset_looknanny_widpaper_newdresscopy2_409", 2,
                {{11, [](Pose<L>& p) {
                      if (!p.level || ++p.level->loopCntH != 2) return;
                      p.clip.stop();
                      p.level->loopCntH = 0;
                      p.level->close("hintH");
                      p.level->actionDoneH2();
                  }}}),
        // The prank.
        pose<L>("bodyBaby3_4normallookatNanny_337", 2, {{20, stopThen<L>(&L::lookNanny6)}}),
        pose<L>("bodyBaby3_4normalairplane_think1_338", 2,
                {{11, counted<L>(&L::loopCntH, 2, all<L>({closeH(), send<L>("baby4", "pull_cheek")}))}}),
        pose<L>("bodyBaby3_4pullcheeks_339", 2,
                {{12, all<L>({on<L>([](L& l) { l.rufoQuiet(); }), send<L>("crib.rufo", "cry_new"), cueOf("rufoCry")})},
                 {21, stopThen<L>(&L::cheekPulled)}}),
        pose<L>("MC_nuvi_go_anim_L1_342", 2, {{8, stopThen<L>(&L::placeChanged)}}),
        pose<L>("nanny_sit_normalremot_170", 2, {{7, send<L>("crib", "swing")}, {9, stopThen<L>(&L::remoteDone)}}),
        // The milk.
        pose<L>("nanny_side_normalsitlook_thinkL1copy_471", 2,
                {{11, counted<L>(&L::loopCntN, 2,
                                 all<L>({silences<L>({S::SOUND_THINKN}), calls<L>(&L::actionDoneN)}))}}),
        pose<L>("animaion_330", 2, {{9, stopThen<L>(&L::milkFilled)}}),
        pose<L>("animaioncopy3_334", 2, {{1, stopThen<L>(&L::milkFilled)}}),
        pose<L>("bro_sidebabynewnappycopy2_286", 3,
                {{13, guarded<L>(counted<L>(&L::loopCntM, 2, calls<L>(&L::milkThrow)))}}),
        pose<L>("bro_sidebabymilkonnanny_sface_289", 3, {{18, stopThen<L>(&L::milkPoured)}}),
        pose<L>("nanny_side_milk_466", 2, {{4, cueOf("nannyScared")}, {20, stopThen<L>(&L::actionDoneN)}}),
        pose<L>("nanny_side_clearherface_469", 2,
                {{10, counted<L>(&L::loopCntN, 2, all<L>({on<L>([](L& l) { l.show("napkin"); }),
                                                         calls<L>(&L::actionDoneN)}))}}),
        // Hungry Nuvi, the apple, Rufo in the nanny's arms.
        pose<L>("bodyBaby3_4normal_hungryanimation_440", 2,
                {{9, counted<L>(&L::loopCntH, 2, calls<L>(&L::hungry))}}),
        pose<L>("bodyBaby3_425_pullsNanny_sdress_221", 2,
                {{6, cueOf("talk")},
                 {14, replays<L>(&L::loopCntH, 3, "start1")},
                 {15, cueOf("stopTalk")},
                 {22, stopThen<L>(&L::pullDress)}}),
        pose<L>("bodyBaby3_4normal26_eatingapple_223", 2,
                {{7, all<L>({silences<L>({S::SOUND_EAT}), cueOf("eat")})},
                 {23, [](Pose<L>& p) {
                      if (!p.level) return;
                      L& l = *p.level;
                      const int pass = ++l.loopCntH;
                      if (pass == 1) {
                          l.cryRufo();
                      } else if (pass == 3) {
                          p.clip.stop();
                          l.loopCntH = 0;
                          l.responseTimeH() = 0;
                          l.send("baby5", "normal");
                      }
                  }}}),
        pose<L>("nanny_side_normal_Oh_Mybaby_472", 2,
                {{15, replays<L>(&L::loopCntN, 3, "start1")}, {19, stopThen<L>(&L::myBaby)}}),
        pose<L>("bodyBaby3_4Iamstillhungry_431", 2,
                {{7, cueOf("talk")}, {41, cueOf("stopTalk")}, {45, stopThen<L>(&L::stillHungry)}}),
        pose<L>("nanny_side_Waitforsome_478", 2,
                {{20, replays<L>(&L::loopCntN, 2, "start1")},
                 {43, replays<L>(&L::loopCntN, 2, "start2")},
                 {49, all<L>({stops<L>(), on<L>([](L& l) {
                                  l.loopCntN = 0;
                                  l.actionDoneN();
                              })})}}),
        pose<L>("bodyBaby3_4ok_432", 2, {{7, cueOf("ok")}, {27, stopThen<L>(&L::baby6OK)}}),
        pose<L>("nannygo_174", 2, {{6, stopThen<L>(&L::nannyGone)}}),
    };
    return clips;
}

} // namespace cw
