// The animation clips of level 1: the laptop game, the printer, Rufo's poses in the order of the chain,
// and Nuvi's play and reading poses. Poses reach the level two parents up (pose, figure, level).

#include "OutingClipTables.hpp"
#include "Step1_Kinouting.hpp"

#include "sound/catalogues/KinoutingSounds.hpp"

namespace cw {
namespace {

using L = Step1_Kinouting;
using S = KinoutingSounds;

FrameDo toHolder(const char* label) {
    return stopThen(holderTo(label));
}

// Rufo's calling pose: on his first loop Nuvi looks over; the stretch repeats until the fifth.
FrameDo callingLoop() {
    return withLevel<L>(2, [](L& l, ScriptedClip& c) {
        const int n = ++l.loopCntM;
        if (n == 1) l.mc("nuvi").gotoAndStop("viewAnim");
        if (n == 5) {
            l.loopCntM = 0;
            return;
        }
        c.gotoAndPlay("fr_loop");
    });
}

// A stretch that repeats until the count reaches `limit`, then plays on.
FrameDo loopUntil(int limit) {
    return withLevel<L>(2, [limit](L& l, ScriptedClip& c) {
        if (++l.loopCntM < limit) {
            c.gotoAndPlay("fr_loop");
            return;
        }
        l.loopCntM = 0;
    });
}

// Nuvi's main play pose: after two passes her first interlude, after four her second.
FrameDo playPass() {
    return withLevel<L>(2, [](L& l, ScriptedClip& c) {
        const int n = ++l.playCnt;
        if (n == 2) {
            c.stop();
            holderStep(1)(c);
        } else if (n == 4) {
            c.stop();
            l.playCnt = 0;
            holderTo("playAnim2")(c);
        }
    });
}

// The interludes' voice cue on the 1st and 4th visit of each count; the count restarts at `restart`.
FrameDo interludeVoice(int L::*counter, int restart, const char* cue) {
    return withLevel<L>(2, [counter, restart, cue](L& l, ScriptedClip&) {
        const int n = ++(l.*counter);
        if (n == 1 || n == 4) l.playEffects(cue);
        if (n == restart) l.*counter = 0;
    });
}

const std::vector<ClipScript> rows{
    // The laptop game.
    {"mc_laptopscreen_155", {{1, steps({stopHere(), inputFlags(false, false)})}}},
    {"mc_printout_156",
     {{1, stopHere()},
      {3, cueAt<L>(2, "up")},
      {10, cueAt<L>(2, "up1")},
      {16, cueAt<L>(2, "down")},
      {20, cueAt<L>(2, "down1")},
      {28, cueAt<L>(2, "cLaugh")},
      {50, stopThen(callAt<L>(2, &L::visibleButton))}}},
    {"Mc_transition0_163",
     {{1, cueAt<L>(2, "screen")},
      {10, cueAt<L>(2, "game")},
      {15, stopThen(callAt<L>(2, &L::lapScreenGone))}}},
    {"mc_printermachine_69",
     {{1, stopHere()},
      {3, cueAt<L>(1, "printer")},
      {8, sendAt<L>(1, "rufo", "lookCardAnim")},
      {12, stopThen(callAt<L>(1, &L::printCame))},
      {13, stopHere()}}},

    // Rufo.
    {"rufo_Look_at_Dwncopy_130", {{10, countTo<L>(2, &L::loopCntM, 5, [](L& l) { l.lookDownDone(); })}}},
    {"rufo_Look_at_Nuvi_N_calling_her_0_132",
     {{17, cueAt<L>(2, "call")}, {24, callingLoop()}, {35, toHolder("shockAnim")}}},
    {"rufo_shocked_141",
     {{2, cueAt<L>(2, "move")}, {29, steps({stopSound(S::SOUND_MOVE), toHolder("waitAnim")})}}},
    {"rufo_Look_at_Nuvi_N_calling_her_126", {{9, stopThen(callAt<L>(2, &L::callDone))}}},
    {"rufo_Look_at_Sad__148",
     {{10, countTo<L>(2, &L::loopCntM, 2, [](L& l) { l.mc("rufo").gotoAndStop("thinkModeAnim"); })}}},
    {"rufo_up_eye_134",
     {{11, countTo<L>(2, &L::loopCntM, 3, [](L& l) { l.mc("rufo").gotoAndStop("getIdeaAnim"); })}}},
    {"rufo_up_think_135", {{10, cueAt<L>(2, "idea")}, {21, stopThen(callAt<L>(2, &L::ideaCame))}}},
    {"rufo_Typing_On_Lapi_136",
     {{5, cueAt<L>(2, "mLaugh1")},
      {8, cueAt<L>(2, "keyboard")},
      {20, stopSound(S::SOUND_KEYBOARD)},
      {24, cueAt<L>(2, "mLaugh1")},
      {25, cueAt<L>(2, "keyboard")},
      {36, stopSound(S::SOUND_KEYBOARD)},
      {39, toHolder("lookDownAnim2")}}},
    {"rufo_Look_at_Dwncopy2_131", {{10, countTo<L>(2, &L::loopCntM, 2, [](L& l) { l.lookDownDone1(); })}}},
    {"rufo_normalcopy3_111",
     {{10, countTo<L>(2, &L::loopCntM, 2, [](L& l) { l.mc("rufo").gotoAndStop("pointCardAnim"); })}}},
    {"rufo_Look_at_P_149",
     {{15, cueAt<L>(2, "exp1")}, {22, loopUntil(3)}, {30, stopThen(callAt<L>(2, &L::pointDone))}}},
    {"rufo_normal_Wid_Cardcopy_113",
     {{11, countTo<L>(2, &L::loopCntM, 3, [](L& l) { l.mc("rufo").gotoAndStop("callPaperAnim"); })}}},
    {"rufo_Look_at_Nuvi_N_calling_her_03_152",
     {{14, cueAt<L>(2, "call")}, {21, loopUntil(3)}, {32, stopThen(callAt<L>(2, &L::callDone1))}}},
    {"rufo_wid_Nuvuu_144",
     {{12, cueAt<L>(2, "thanks")},
      {44, cueAt<L>(2, "stopTalk")},
      {48, stopThen(callAt<L>(2, &L::wishDone))}}},

    // Nuvi.
    {"Babysitt_Play_Wid_Mobail_45", {{10, playPass()}}},
    {"Babysitt_Play_Wid_Mobail_02_52",
     {{3, interludeVoice(&L::loopCntH1, 9, "oh")}, {31, stopThen(holderStep(-1))}}},
    {"Babysitt_Play_Wid_Mobail_03_59",
     {{1, cueAt<L>(2, "laugh1")}, {22, interludeVoice(&L::loopCntH2, 7, "yes")}, {35, toHolder("playAnim")}}},
    {"Babysitt_Look_at_Ruufo_n_Play_56",
     {{3, withLevel<L>(2,
                       [](L& l, ScriptedClip&) {
                           if (l.loopCntH == 1) l.playEffects("ignore");
                       })},
      {9, countTo<L>(2, &L::loopCntH, 2, [](L& l) { l.mc("nuvi").gotoAndStop("playAnim"); })}}},
    {"Babysitting_Wid_Card_step01_90", {{10, countTo<L>(2, &L::loopCntH, 3, [](L& l) { l.readDone(); })}}},

    // Rufo's wish bubble is the kit's (registered with the others).
};

} // namespace

const std::vector<ClipScript>& level1Clips() {
    return rows;
}

} // namespace cw
