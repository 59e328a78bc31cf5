// The animation clips of level 1: the laptop game, the printer, Rufo's poses in the order of the chain,
// and Nuvi's play and reading poses. Poses reach the level two parents up (pose, figure, level).

#include "OutingClipTables.hpp"
#include "Step1_Kinouting.hpp"

#include "sound/catalogues/KinoutingSounds.hpp"

namespace cw::kinouting {

using namespace clip;
namespace {

using L = Step1_Kinouting;
using S = KinoutingSounds;

// One step that ends a pose: the clip stops on this frame, then its holder goes to the label. The
// label belongs to the holder's timeline, not to the pose's own; send() in the rows names a figure
// instead of going through the holder.
clip::Step toHolder(const char* label) {
    return all({stop(), holderTo(label)});
}

// A stretch that repeats until the count reaches `limit`, then plays on.
clip::Step loopUntil(int limit) {
    // Visits are counted in the level's loopCntM, which Rufo's other counted poses share, so it
    // goes back to 0 on the way out; left standing, it would cut the next pose short. There is no
    // stop here: with limit 3, visits 1 and 2 jump back to fr_loop and visit 3 plays on to the
    // later frames.
    return countFrom(&L::loopCntM, limit, {zero(&L::loopCntM)}, {playFrom("fr_loop")});
}

// The interludes' voice cue on the 1st and 4th visit of each count; the count restarts at `restart`.
clip::Step interludeVoice(int L::*counter, int restart, const char* cue) {
    // The counter is a member of the level, so it carries over from one showing of the interlude
    // to the next, and each interlude has its own. With restart 9 the cue sounds on visits 1 and
    // 4, visits 5 to 9 are silent, the 9th sets the count to 0, and the 10th counts as 1 and
    // sounds again. A restart below 4 would never reach the second cue.
    return with<L>([counter, restart, cue](L& l, Clip&) {
        const int n = ++(l.*counter);
        if (n == 1 || n == 4) l.playEffects(cue);
        if (n == restart) l.*counter = 0;
    });
}

} // namespace

// Both tables are function statics, built on the first call, so the returned reference stays valid
// while the program runs.
const std::vector<ClipRow>& level1Clips() {
    // Each row holds a clip's symbol and the frames with their steps, run in list order. A number
    // closing a row replaces the usual two parents up to the level, as the printer's 1 does.
    // Counted endings stop the clip, zero the counter and only then hand over, so that the next
    // pose counts from 0. In Rufo's sad look the first pass of frame 10 goes by; the second stops
    // the pose, clears loopCntM and sends him to thinkModeAnim.
    static const std::vector<ClipRow> rows{
        // The laptop game.
        {"mc_laptopscreen_155", {{1, {stop(), input(false, false)}}}},
        {"mc_printout_156",
         {{1, {stop()}},
          {3, {cue("up")}},
          {10, {cue("up1")}},
          {16, {cue("down")}},
          {20, {cue("down1")}},
          {28, {cue("cLaugh")}},
          {50, {stop(), call(&L::visibleButton)}}}},
        {"Mc_transition0_163",
         {{1, {cue("screen")}}, {10, {cue("game")}}, {15, {stop(), call(&L::lapScreenGone)}}}},
        {"mc_printermachine_69",
         {{1, {stop()}},
          {3, {cue("printer")}},
          {8, {send("rufo", "lookCardAnim")}},
          {12, {stop(), call(&L::printCame)}},
          {13, {stop()}}},
         1},

        // Rufo.
        {"rufo_Look_at_Dwncopy_130",
         {{10, {countFrom(&L::loopCntM, 5, {stop(), zero(&L::loopCntM), call(&L::lookDownDone)})}}}},
        {"rufo_Look_at_Nuvi_N_calling_her_0_132",
         {{17, {cue("call")}}, {24, {with<L>(&L::callingLoop)}}, {35, {toHolder("shockAnim")}}}},
        {"rufo_shocked_141", {{2, {cue("move")}}, {29, {stopSound(S::SOUND_MOVE), toHolder("waitAnim")}}}},
        {"rufo_Look_at_Nuvi_N_calling_her_126", {{9, {stop(), call(&L::callDone)}}}},
        {"rufo_Look_at_Sad__148",
         {{10, {countFrom(&L::loopCntM, 2, {stop(), zero(&L::loopCntM), send("rufo", "thinkModeAnim")})}}}},
        {"rufo_up_eye_134",
         {{11, {countFrom(&L::loopCntM, 3, {stop(), zero(&L::loopCntM), send("rufo", "getIdeaAnim")})}}}},
        {"rufo_up_think_135", {{10, {cue("idea")}}, {21, {stop(), call(&L::ideaCame)}}}},
        {"rufo_Typing_On_Lapi_136",
         {{5, {cue("mLaugh1")}},
          {8, {cue("keyboard")}},
          {20, {stopSound(S::SOUND_KEYBOARD)}},
          {24, {cue("mLaugh1")}},
          {25, {cue("keyboard")}},
          {36, {stopSound(S::SOUND_KEYBOARD)}},
          {39, {toHolder("lookDownAnim2")}}}},
        {"rufo_Look_at_Dwncopy2_131",
         {{10, {countFrom(&L::loopCntM, 2, {stop(), zero(&L::loopCntM), call(&L::lookDownDone1)})}}}},
        {"rufo_normalcopy3_111",
         {{10, {countFrom(&L::loopCntM, 2, {stop(), zero(&L::loopCntM), send("rufo", "pointCardAnim")})}}}},
        {"rufo_Look_at_P_149",
         {{15, {cue("exp1")}}, {22, {loopUntil(3)}}, {30, {stop(), call(&L::pointDone)}}}},
        {"rufo_normal_Wid_Cardcopy_113",
         {{11, {countFrom(&L::loopCntM, 3, {stop(), zero(&L::loopCntM), send("rufo", "callPaperAnim")})}}}},
        {"rufo_Look_at_Nuvi_N_calling_her_03_152",
         {{14, {cue("call")}}, {21, {loopUntil(3)}}, {32, {stop(), call(&L::callDone1)}}}},
        {"rufo_wid_Nuvuu_144",
         {{12, {cue("thanks")}}, {44, {cue("stopTalk")}}, {48, {stop(), call(&L::wishDone)}}}},

        // Nuvi.
        {"Babysitt_Play_Wid_Mobail_45", {{10, {with<L>(&L::playPass)}}}},
        {"Babysitt_Play_Wid_Mobail_02_52",
         {{3, {interludeVoice(&L::loopCntH1, 9, "oh")}}, {31, {stop(), holderStep(-1)}}}},
        {"Babysitt_Play_Wid_Mobail_03_59",
         {{1, {cue("laugh1")}},
          {22, {interludeVoice(&L::loopCntH2, 7, "yes")}},
          {35, {toHolder("playAnim")}}}},
        {"Babysitt_Look_at_Ruufo_n_Play_56",
         {{3, {call(&L::ignoresRufo)}},
          {9, {countFrom(&L::loopCntH, 2, {stop(), zero(&L::loopCntH), send("nuvi", "playAnim")})}}}},
        {"Babysitting_Wid_Card_step01_90",
         {{10, {countFrom(&L::loopCntH, 3, {stop(), zero(&L::loopCntH), call(&L::readDone)})}}}},

        // Rufo's wish bubble is the kit's (registered with the others).
    };
    // Binds the rows to their level: 2 is the default climb from clip to level, and isA limits the
    // steps to clips that find a Step1_Kinouting there.
    static const std::vector<ClipRow> served = serving(2, isA<Step1_Kinouting>, rows);
    return served;
}

} // namespace cw::kinouting
