// The dressing room's clips, in the clip steps: Nuvi's poses at the mirror and at the cupboard, the
// mother's, the dress layer, the two close-ups with their tool icons, the runs on the nails, the fan,
// the dipping brushes and the strokes on Nuvi's face. Each row serves the scene exactly as many parents
// up as its clip stands.

#include "FestoriaClips.hpp"
#include "Festoria_Step4.hpp"
#include "Festoria_Step5.hpp"
#include "PartyScene.hpp"

namespace cw::festoria {

using L = Festoria_Step4;
using namespace clip;

namespace {

constexpr int CLOSE_UP = 1; // a close-up in the scene
constexpr int POSE = 2;     // a pose in a character; the fan in the nail close-up
constexpr int RUN = 3;      // a run in a nail, a stroke on the face
constexpr int DIP = 4;      // a dipping run in a tool, in an icon, in the make-up close-up

// Counted repeat: the clip stops and counts a pass in loopCnt; from `n` passes on (reset when asked)
// `op` runs, below it the clip plays again from `again`.
Step passes(int n, bool reset, Call op, int again = 1) {
    Steps reached = reset ? Steps{zero(&L::loopCnt), call(op)} : Steps{call(op)};
    return all({stop(), pass(&L::loopCnt, n, {.below = {playFrom(again)}, .at = reached, .above = reached})});
}

// The close-up stands with its tools: the icons take taps as wholes, the pause button again, the stage.
Step toolsReady(int icons, void (L::*start)()) {
    return with<L>([icons, start](L& scene, Clip& clip) {
        clip.stop();
        for (int i = 1; i <= icons; ++i) {
            auto& icon = clip.mc("icon" + std::to_string(i));
            icon.mouseEnabled = true;
            icon.mouseChildren = false;
        }
        scene.mc("btnPause").mouseEnabled = true;
        (scene.*start)();
    });
}

// The dress in each of Nuvi's poses: the party dress once she has put it on.
Step dressWorn() {
    return [](Clip& clip) {
        clip.stop();
        if (party::flags().NUVI_NEW_DRESS) clip.gotoAndStop(2);
    };
}

Step pauseButtonOn() {
    return with<L>([](L& scene, Clip&) { scene.mc("btnPause").mouseEnabled = true; });
}

} // namespace

const std::vector<ClipRow>& dressingClips() {
    static const std::vector<ClipRow> rows{
        // Nuvi at the mirror.
        {"Babysitting3_4pony_961", {{12, {passes(4, true, &L::horseCombingDone)}}}, POSE},
        {"Babysitting3_4D2_964",
         {{10, {cue("iShouldQuickly")}}, {44, {stop(), call(&L::getReadyTalkDone)}}},
         POSE},
        {"Babysitting3_4_Look_at_Nails_973",
         {{13, {cue("attractiveNailArt")}}, {45, {stop(), call(&L::clapNuvi)}}},
         POSE},
        {"Babysitting3_4D1Thankyou_966",
         {{6, {cue("thanku")}}, {27, {stop(), call(&L::nuviAskForClick)}}},
         POSE},
        {"Babysitting3_4mirrorlook_967", {{14, {stop(), send("nuvi1", "kiss")}}}, POSE},
        {"Babystnd3_4_flyingkissDFGF_975", {{9, {cue("kiss")}}, {20, {stop(), sendStep("nuvi1", 1)}}}, POSE},
        {"Babysitting3_4Dsdfdfs_976",
         {{8, {cue("niceMakeup")}}, {25, {stop(), call(&L::endTheLevel)}}},
         POSE},
        {"Babysitting3_4D1copy4_982",
         {{9, {cue("okMom")}}, {20, {stop(), send("mom1", "think"), send("nuvi1", "normal")}}},
         POSE},
        // Nuvi at the cupboard.
        {"Babystnd3_4_choosinganimationsrj_931", {{20, {passes(2, true, &L::chooseDressSrjDone)}}}, POSE},
        {"Babystnd3_4LDcopy7zxxxz_933",
         {{7, {cue("newPartyDress")}}, {45, {stop(), call(&L::noDressTalkDone)}}},
         POSE},
        {"Babystnd3_4L_excitementezsjhjklzxckxzc_932",
         {{4, {cue("shock")}}, {21, {stop(), call(&L::nuviAskForGift1)}}},
         POSE},
        {"Babystnd3_4Ngiftopen_925", {{15, {cue("wow")}}, {33, {stop(), call(&L::laughNuvi)}}}, POSE},
        {"Babystnd3_4laughLboxcopyHJK_930", {{6, {stop(), call(&L::disBoxAnimDone)}}}, POSE},
        // The mother.
        {"momincopy3_1021", {{2, {cue("appear")}}, {5, {stop(), send("mom1", "youLook")}}}, POSE},
        {"sdgvfd_1023", {{2, {cue("appear")}}, {6, {stop(), send("mom1", "youLook")}}}, POSE},
        {"Mom_D2copy3_1009",
         {{5, {send("nuvi1", "lookAtMom")}},
          {9, {cue("hairStyleForYou")}},
          {42, {stop(), send("nuvi1", "okMom"), send("mom1", "lookAtNuvi")}}},
         POSE},
        {"Mom_thinkcopy2_1004", {{10, {passes(2, false, &L::momAskForClick)}}}, POSE},
        // The dress in each of Nuvi's poses: the party dress once she has put it on.
        {"Baby3_4Dresscopy2_951", {{1, {dressWorn()}}}, 3, isA<Festoria_Step4, Festoria_Step5>, 2},
        // The close-ups.
        {"Mc_nailspaint_1029",
         {{2, {cue("iconsAppear2")}},
          {4, {toolsReady(4, &L::startNailCoverActivity)}},
          {6, {cue("iconsAppear2")}},
          {8, {stop(), pauseButtonOn(), send("nuvi1", "wow")}}},
         CLOSE_UP},
        {"Mc_babyfacemakeup_1060",
         {{4, {toolsReady(6, &L::startEyeShadowActivity)}},
          {6, {cue("iconsAppear2"), call(&L::faceShows)}},
          {7, {stop(), call(&L::thankYouNuvi)}}},
         CLOSE_UP},
        // A tool icon: a tap anywhere on it reports the icon.
        {"Hintboxobject3_1036", {{1, {stop(), childInput(false)}}}},
        {"Hintboxobject4_1100", {{1, {stop(), childInput(false)}}}},
        {"nailpaintmask_1046", {{8, {stop(), call(&L::nailPaintingDone)}}}, RUN},
        {"art_1051", {{12, {stop(), call(&L::pencilActivityDone)}}}, RUN},
        {"fanani_1054", {{1, {stop()}}, {10, {passes(2, false, &L::fanActivityDone, 2)}}}, POSE},
        {"basfdfdf_1103", {{3, {passes(2, false, &L::startEyeShadowDrag)}}}, DIP},
        {"ghjgjgj_1107", {{3, {passes(2, false, &L::startBlushDrag)}}}, DIP},
        // Nuvi's face in the make-up close-up.
        {"NV_eyeshadow_1074",
         {{29, {call(&L::beforeEyeShadowDone)}}, {36, {stop(), call(&L::eyeShadowDone)}}},
         RUN},
        {"NV_eyeliner_1076",
         {{15, {call(&L::beforeEyeLinerDone)}}, {25, {stop(), call(&L::eyeLinerDone)}}},
         RUN},
        {"NV_mascara_1079",
         {{34, {call(&L::beforeMascaraDone)}}, {41, {stop(), call(&L::mascaraDone)}}},
         RUN},
        {"NV_blushbrush_1081", {{19, {stop(), call(&L::blushDone)}}}, RUN},
        {"NV_lipstick_1084", {{8, {stop(), call(&L::lipsticDone)}}}, RUN},
        {"NV_lipstickpencil_1089", {{13, {stop(), call(&L::lipsPencilDone)}}}, RUN},
        {"NV_kiss_1092", {{8, {cue("kiss")}}, {17, {stop(), call(&L::kissingDone)}}}, RUN},
    };
    static const std::vector<ClipRow> served = serving(2, isA<Festoria_Step4>, rows);
    return served;
}

} // namespace cw::festoria
