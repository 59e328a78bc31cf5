// Level 4's animation clips, frame by frame: Nuvi's make-up, jack-in-the-box, balloon and bedtime poses,
// Rufo's phone poses, the nanny's poses from the phone to the final scene, the darkness overlay and
// Nuvi's happy pose.

#include "SharedClips.hpp"
#include "Step4_Kinmuddle.hpp"
#include "episode/clip/ClipSteps.hpp"

#include "sound/catalogues/KinmuddleSounds.hpp"

namespace cw::kinmuddle {

namespace {

using namespace clip;

using L = Step4_Kinmuddle;
using S = KinmuddleSounds;

// A nanny pose that posts the nanny's next wish after `passes` passes counted in loopCntN.
clip::Step nannyDone(int passes) {
    // Stop, reset and call belong to the same pass. With 2 passes, the first leaves loopCntN at 1
    // and the clip plays on; the second stops it, zeroes the counter and calls actionDoneN. The
    // reset comes before the call, so whatever the call starts counts from 0. Many nanny poses
    // share loopCntN, and a leftover 2 would make the next one finish too early.
    return countFrom(&L::loopCntN, passes, {stop(), zero(&L::loopCntN), call(&L::actionDoneN)});
}

// Neither the clip nor its children take pointer input.
clip::Step deaf() {
    // The first flag is for the clip itself, the second for its children. Both must be off: with
    // the first alone, a child could still catch a tap. The setting takes hold only when the frame
    // carrying it is reached, frame 14 for the happy pose and frame 1 for the darkness.
    return input(false, false);
}

} // namespace

// ringAgain is made anew on each call but read only on the first, while the static table is being
// built. It serves the angry pose at frame 25: the first pass raises loopCntN to 1 and replays
// from "start1"; the second makes it 2, zeroes it and calls phoneRings. The clip is not stopped
// there, so it runs on to frame 29, which stops it and calls angryNanny1.
const std::vector<ClipRow>& level4Clips() {
    // The angry nanny's second pass: the phone rings again.
    const Steps ringAgain{zero(&L::loopCntN), call(&L::phoneRings)};
    static const std::vector<ClipRow> rows = serving(
        2, isA<Step4_Kinmuddle>,
        {
            // Nuvi.
            {"bodyBabynormalsitn_look_nanny1_L41234_1091",
             {{11,
               {only<L>({countFrom(&L::loopCntH, 1,
                                   {stop(), zero(&L::loopCntH), call(&L::decideFirstAction)})})}}}},
            {"bodyBabynormalsitnbag_1096", {{6, {cue("watch")}}, {25, {stop(), holderTo("apply_lipstick")}}}},
            {"bodyBabynormalsitnbaglipstick_1099",
             {{11,
               {only<L>(
                   {pass(&L::loopCntH, 4, {.at = {stop(), zero(&L::loopCntH), call(&L::lipstickDone)}})})}}}},
            {"bodyBabynormalsitnbagmakeupbrush_1105", {{18, {stop(), holderTo("apply_brush")}}}},
            {"bodyBabynormalsitnbagmakeup_1106", {{25, {stop(), call(&L::brushDone)}}}},
            {"bodyBabynormalsitntoy_1112", {{13, {stop(), holderTo("burst")}}}},
            {"bodyBabynormalsitnburst_1114",
             {{6, {cue("toyBurst")}}, {15, {stop(), stopSounds({S::SOUND_BURST}), call(&L::burstDog)}}}},
            {"bodyBabynormalsitn_lookrufo4L4_1110",
             {{13,
               {only<L>(
                   {countFrom(&L::loopCntH, 2, {stop(), zero(&L::loopCntH), call(&L::actionDoneH)})})}}}},
            {"bodyBaby3_4takeJakeboxcopy_1067", {{20, {stop(), call(&L::actionDoneH)}}}},
            {"bodyBaby3_4giveJakebox_1134",
             {{9, {cue("talk")}}, {40, {cue("stopTalk")}}, {43, {stop(), call(&L::gaveJake)}}}},
            {"bodyBabylookatnanny1_1045", {{13, {only<L>({all({stop(), call(&L::lookedNanny1)})})}}}},
            {"bodyBabysleeping1copy6_1046",
             {{13,
               {only<L>(
                   {pass(&L::loopCntN, 2, {.at = {stop(), zero(&L::loopCntN), call(&L::thinkBed)}})})}}}},
            {"bodyBabylighton_1172",
             {{8, {stopSounds({S::SOUND_SLEEPM})}},
              {10, {cue("mouthOpen")}},
              {16, {cue("rufoCry")}},
              {21, {send("nanny1", "normal")}},
              {27, {stopSounds({S::SOUND_MOUTHOPEN})}},
              {34, {stop(), call(&L::torchDone)}}}},
            {"bodyBabyhappy_1165", {{14, {deaf()}}}},
            // Rufo.
            {"rufo_normal4copy3_1143",
             {{13,
               {only<L>({countFrom(
                   &L::loopCntM, 2,
                   {stop(), zero(&L::loopCntM),
                    all({with<L>([](L& l, Clip&) { l.request(l.rufo()); }), holderTo("normal")})})})}}}},
            {"rufo_normal4mobile_1139",
             {{7, {with<L>([](L& l, Clip&) { l.playCue(l.loopCntM == 2 ? "mblMusic" : "mobileBtn"); })}},
              {15,
               {only<L>({stopSound(S::SOUND_DAILNO),
                         count(&L::loopCntM, {{3,
                                               {stop(), zero(&L::loopCntM), send("nanny1", "shaking"),
                                                holderTo("Dmobile1")}}})})}}}},
            {"rufo_normal4mobilethrow_1141",
             {{3, {cue("throwMbl")}},
              {5, {stopSounds({S::SOUND_MOBILE})}},
              {14, {stop(), stopSounds({S::SOUND_THROWMBL}), call(&L::mobileThrown)}}}},
            // The nanny.
            {"nanny_side_shakingbody_1077", {{4, {cue("")}}, {16, {stop(), holderTo("look_rufo1")}}}},
            {"nanny_side_trytotakeit_1150",
             {{13, {count(&L::loopCntN, {{1, {call(&L::rufoHoldsMobile)}}})}}}},
            {"nanny_side_normalshocking_1152", {{13, {stop(), call(&L::nanny2Shocked)}}}},
            {"nanny_side_normalmobilech_1153",
             {{2, {cue("mobileBtn")}},
              {7, {stopSounds({S::SOUND_DAILNO})}},
              {37, {stop(), holderTo("look_nuvi1")}}}},
            {"nanny_side_normallooknuvi1_1154",
             {{1, {cue("mobileBtn")}},
              {13, {stop(), stopSounds({S::SOUND_DAILNO}), call(&L::mobileChecked)}}}},
            {"nanny_side_placelipstick_1157", {{15, {stop(), call(&L::actionDoneN)}}}},
            {"nanny_side_normalclean_1121",
             {{13, {pass(&L::loopCntN, 2, {.at = {stop(), zero(&L::loopCntN), call(&L::cleanFace)}})}}}},
            {"nanny_side_scared_1083",
             {{4, {cue("jakeBox")}}, {6, {cue("nannyAfraid")}}, {24, {stop(), call(&L::nannyScared)}}}},
            {"nanny_side_angry_1087",
             {{25, {pass(&L::loopCntN, 2, {{playFrom("start1")}, ringAgain, ringAgain})}},
              {29, {stop(), call(&L::angryNanny1)}}}},
            {"nanny_side_normal_cr_671",
             {{11,
               {when<L>([](L& l) { return l.nextAction() == "n_Drattle"; },
                        {pass(&L::loopCntN, 2, {.at = {stop(), zero(&L::loopCntN), call(&L::pamperDone)}})},
                        {pass(&L::loopCntN, 3,
                              {.at = {stop(), zero(&L::loopCntN), stopSound(S::SOUND_CRYM),
                                      holderTo("normal_rufo")}})})}}}},
            {"nanny_side_normalwbabycopy_675",
             {{9, {only<L>({stop(), zero(&L::loopCntN), call(&L::rufoSlept)})}}}},
            {"nanny_side_readytosleep_1147",
             {{13,
               {only<L>(
                   {pass(&L::loopCntN, 3, {.at = {stop(), zero(&L::loopCntN), call(&L::letsSleep)}})})}}}},
            {"nanny_side_nuviwaernightdress_1028", {{36, {stop(), call(&L::nightdressOn)}}}},
            {"nanny_side_nuviIsawyou_1030",
             {{16, {when<L>([](L& l) { return l.loopCntN == 0; }, {send("baby4", "look_nanny_nit")})}},
              {26, {countFrom(&L::loopCntN, 4, {zero(&L::loopCntN)}, {playFrom("start1")})}},
              {30, {stop(), call(&L::iSawU)}}}},
            {"nanny_side_confusescopy_1033", {{13, {with<L>([](L& l, Clip&) {
                                                   // The clip is not stopped on this frame, so it may
                                                   // come by again. Raising the counter first and
                                                   // comparing with exactly 1 lets startHappy run on
                                                   // the first pass only; later passes count 2, 3 and
                                                   // so on and do nothing. It relies on loopCntN
                                                   // standing at 0 when the pose begins.
                                                   if (++l.loopCntN == 1) l.startHappy();
                                               })}}}},
            {"nanny_side_normalcopy_1161", {{13, {only<L>({nannyDone(2)})}}}},
            {"nanny_side_normalsitccopy6_1078",
             {{13, {pass(&L::loopCntN, 1, {.at = {stop(), zero(&L::loopCntN), call(&L::actionDoneN)}})}}}},
            {"nanny_side_normalsitcwow__1080", {{33, {stop(), call(&L::actionDoneN)}}}},
            // The room after the light is switched off.
            {"lightoffani_1190", {{1, {stop(), deaf()}}}, 1},
        });
    return rows;
}

} // namespace cw::kinmuddle
