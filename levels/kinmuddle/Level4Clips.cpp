// Level 4's animation clips, frame by frame: Nuvi's make-up, jack-in-the-box, balloon and bedtime poses,
// Rufo's phone poses, the nanny's poses from the phone to the final scene, the darkness overlay and
// Nuvi's happy pose.

#include "PoseClips.hpp"
#include "Step4_Kinmuddle.hpp"

#include "sound/catalogues/KinmuddleSounds.hpp"

namespace cw {

namespace {

using L = Step4_Kinmuddle;
using S = KinmuddleSounds;

// A nanny pose that posts the nanny's next wish after `passes` passes counted in loopCntN.
PoseAct<L> nannyDone(int passes) {
    return counted<L>(&L::loopCntN, passes, calls<L>(&L::actionDoneN));
}

// Neither the clip nor its children take pointer input.
PoseAct<L> deaf() {
    return [](Pose<L>& p) {
        p.clip.mouseEnabled = false;
        p.clip.mouseChildren = false;
    };
}

} // namespace

const std::vector<ClipScript>& level4Clips() {
    static const std::vector<ClipScript> clips = {
        // Nuvi.
        pose<L>("bodyBabynormalsitn_look_nanny1_L41234_1091", 2,
                {{11, guarded<L>(counted<L>(&L::loopCntH, 1, calls<L>(&L::decideFirstAction)))}}),
        pose<L>("bodyBabynormalsitnbag_1096", 2,
                {{6, cue<L>("watch")}, {25, all<L>({stops<L>(), parentTo<L>("apply_lipstick")})}}),
        pose<L>("bodyBabynormalsitnbaglipstick_1099", 2,
                {{11, guarded<L>(countedAt<L>(&L::loopCntH, 4, calls<L>(&L::lipstickDone)))}}),
        pose<L>("bodyBabynormalsitnbagmakeupbrush_1105", 2,
                {{18, all<L>({stops<L>(), parentTo<L>("apply_brush")})}}),
        pose<L>("bodyBabynormalsitnbagmakeup_1106", 2, {{25, stopThen<L>(&L::brushDone)}}),
        pose<L>("bodyBabynormalsitntoy_1112", 2, {{13, all<L>({stops<L>(), parentTo<L>("burst")})}}),
        pose<L>("bodyBabynormalsitnburst_1114", 2,
                {{6, cue<L>("toyBurst")},
                 {15, all<L>({stops<L>(), silences<L>({S::SOUND_BURST}), calls<L>(&L::burstDog)})}}),
        pose<L>("bodyBabynormalsitn_lookrufo4L4_1110", 2,
                {{13, guarded<L>(counted<L>(&L::loopCntH, 2, calls<L>(&L::actionDoneH)))}}),
        pose<L>("bodyBaby3_4takeJakeboxcopy_1067", 2, {{20, stopThen<L>(&L::actionDoneH)}}),
        pose<L>("bodyBaby3_4giveJakebox_1134", 2,
                {{9, cue<L>("talk")}, {40, cue<L>("stopTalk")}, {43, stopThen<L>(&L::gaveJake)}}),
        pose<L>("bodyBabylookatnanny1_1045", 2, {{13, guarded<L>(stopThen<L>(&L::lookedNanny1))}}),
        pose<L>("bodyBabysleeping1copy6_1046", 2,
                {{13, guarded<L>(countedAt<L>(&L::loopCntN, 2, calls<L>(&L::thinkBed)))}}),
        pose<L>("bodyBabylighton_1172", 2,
                {{8, silences<L>({S::SOUND_SLEEPM})},
                 {10, cue<L>("mouthOpen")},
                 {16, cue<L>("rufoCry")},
                 {21, send<L>("nanny1", "normal")},
                 {27, silences<L>({S::SOUND_MOUTHOPEN})},
                 {34, stopThen<L>(&L::torchDone)}}),
        pose<L>("bodyBabyhappy_1165", 2, {{14, deaf()}}),
        // Rufo.
        pose<L>("rufo_normal4copy3_1143", 2,
                {{13, guarded<L>(counted<L>(&L::loopCntM, 2, all<L>({on<L>([](L& l) { l.request(l.rufo()); }),
                                                                    parentTo<L>("normal")})))}}),
        pose<L>("rufo_normal4mobile_1139", 2,
                {{7,
                  [](Pose<L>& p) {
                      if (p.level) p.level->playCue(p.level->loopCntM == 2 ? "mblMusic" : "mobileBtn");
                  }},
                 {15, [](Pose<L>& p) {
                      if (!p.level) return;
                      L& l = *p.level;
                      p.clip.stopSound(S::SOUND_DAILNO);
                      if (++l.loopCntM != 3) return;
                      p.clip.stop();
                      l.loopCntM = 0;
                      l.send("nanny1", "shaking");
                      if (auto* rufo = p.clip.ancestorClip(1)) rufo->gotoAndStop("Dmobile1");
                  }}}),
        pose<L>("rufo_normal4mobilethrow_1141", 2,
                {{3, cue<L>("throwMbl")},
                 {5, silences<L>({S::SOUND_MOBILE})},
                 {14, all<L>({stops<L>(), silences<L>({S::SOUND_THROWMBL}), calls<L>(&L::mobileThrown)})}}),
        // The nanny.
        pose<L>("nanny_side_shakingbody_1077", 2,
                {{4, cue<L>("")}, {16, all<L>({stops<L>(), parentTo<L>("look_rufo1")})}}),
        pose<L>("nanny_side_trytotakeit_1150", 2, {{13, on<L>([](L& l) {
                                                        if (++l.loopCntN != 1) return;
                                                        l.input("hitRufo1", true, false);
                                                        l.pointHand("click_rufo1");
                                                    })}}),
        pose<L>("nanny_side_normalshocking_1152", 2, {{13, stopThen<L>(&L::nanny2Shocked)}}),
        pose<L>("nanny_side_normalmobilech_1153", 2,
                {{2, cue<L>("mobileBtn")},
                 {7, silences<L>({S::SOUND_DAILNO})},
                 {37, all<L>({stops<L>(), parentTo<L>("look_nuvi1")})}}),
        pose<L>("nanny_side_normallooknuvi1_1154", 2,
                {{1, cue<L>("mobileBtn")},
                 {13, all<L>({stops<L>(), silences<L>({S::SOUND_DAILNO}), calls<L>(&L::mobileChecked)})}}),
        pose<L>("nanny_side_placelipstick_1157", 2, {{15, stopThen<L>(&L::actionDoneN)}}),
        pose<L>("nanny_side_normalclean_1121", 2, {{13, countedAt<L>(&L::loopCntN, 2, calls<L>(&L::cleanFace))}}),
        pose<L>("nanny_side_scared_1083", 2,
                {{4, cue<L>("jakeBox")}, {6, cue<L>("nannyAfraid")}, {24, stopThen<L>(&L::nannyScared)}}),
        pose<L>("nanny_side_angry_1087", 2,
                {{25,
                  [](Pose<L>& p) {
                      if (!p.level) return;
                      L& l = *p.level;
                      if (++l.loopCntN < 2) {
                          p.clip.gotoAndPlay("start1");
                          return;
                      }
                      l.loopCntN = 0;
                      l.send("mobile", 2);
                      l.playCue("phoneRing");
                  }},
                 {29, stopThen<L>(&L::angryNanny1)}}),
        pose<L>("nanny_side_normal_cr_671", 2, {{11, guarded<L>([](Pose<L>& p) {
                                                    L& l = *p.level;
                                                    ++l.loopCntN;
                                                    if (l.nextAction == "n_Drattle") {
                                                        if (l.loopCntN != 2) return;
                                                        p.clip.stop();
                                                        l.loopCntN = 0;
                                                        l.pamperDone();
                                                    } else if (l.loopCntN == 3) {
                                                        p.clip.stop();
                                                        l.loopCntN = 0;
                                                        p.clip.stopSound(S::SOUND_CRYM);
                                                        if (auto* nanny = p.clip.ancestorClip(1))
                                                            nanny->gotoAndStop("normal_rufo");
                                                    }
                                                })}}),
        pose<L>("nanny_side_normalwbabycopy_675", 2, {{9, guarded<L>([](Pose<L>& p) {
                                                         p.clip.stop();
                                                         p.level->loopCntN = 0;
                                                         p.level->rufoSlept();
                                                     })}}),
        pose<L>("nanny_side_readytosleep_1147", 2,
                {{13, guarded<L>(countedAt<L>(&L::loopCntN, 3, calls<L>(&L::letsSleep)))}}),
        pose<L>("nanny_side_nuviwaernightdress_1028", 2, {{36, all<L>({stops<L>(), on<L>([](L& l) {
                                                                 l.responseTimeH() = 0;
                                                                 l.send("baby4", "normal");
                                                                 l.actionDoneN();
                                                             })})}}),
        pose<L>("nanny_side_nuviIsawyou_1030", 2,
                {{16,
                  [](Pose<L>& p) {
                      if (p.level && p.level->loopCntN == 0) p.level->send("baby4", "look_nanny_nit");
                  }},
                 {26, replays<L>(&L::loopCntN, 4, "start1")},
                 {30, stopThen<L>(&L::iSawU)}}),
        pose<L>("nanny_side_confusescopy_1033", 2, {{13, on<L>([](L& l) {
                                                        if (++l.loopCntN == 1) l.startHappy();
                                                    })}}),
        pose<L>("nanny_side_normalcopy_1161", 2, {{13, guarded<L>(nannyDone(2))}}),
        pose<L>("nanny_side_normalsitccopy6_1078", 2,
                {{13, countedAt<L>(&L::loopCntN, 1, calls<L>(&L::actionDoneN))}}),
        pose<L>("nanny_side_normalsitcwow__1080", 2, {{33, stopThen<L>(&L::actionDoneN)}}),
        // The room after the light is switched off.
        pose<L>("lightoffani_1190", 1, {{1, all<L>({stops<L>(), deaf()})}}),
    };
    return clips;
}

} // namespace cw
