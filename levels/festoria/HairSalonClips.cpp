// The hair styling's clips, in the clip steps: the mother's and Nuvi's poses at the dressing table and
// at the second spot, Nuvi's hair, hands, legs and dress top choosing their look from the party flags,
// (the jewel display's clip is the bedroom's icon tray, BedroomClips.cpp).

#include "FestoriaClips.hpp"
#include "Festoria_Step5.hpp"
#include "PartyScene.hpp"

#include "episode/clip/ClipSteps.hpp"

namespace cw::festoria {

using L = Festoria_Step5;
using namespace clip;

namespace {

constexpr int POSE = 2; // a pose clip in a character in the scene

// A counted pass of the shared loopCnt: below `n` the pose plays again from frame 1, from `n` on `at`.
Step passes(int n, Steps at) {
    return pass(&L::loopCnt, n, {.below = {playFrom(1)}, .at = at, .above = at});
}

// A part of Nuvi's body choosing its frame from the party flags when it first shows.
Step lookFrom(int (*frameOf)(const PartyFlags&)) {
    return [frameOf](Clip& c) {
        c.stop();
        c.gotoAndStop(frameOf(party::flags()));
    };
}

int hairFrame(const PartyFlags& f) {
    const bool steps[] = {f.REMOVE_HAIRBOW, f.COMB_DONE, f.HAIR_CURLER, f.REMOVE_CURLER,
                          f.HAND_MOVE,      f.BROOCH,    f.EAR_RING1,   f.EAR_RING2};
    for (int i = 0; i < 8; ++i)
        if (steps[i]) return i + 2;
    return 1;
}

int legFrame(const PartyFlags& f) {
    return f.SOCKS ? 2 : f.SHOES ? 3 : 1;
}

} // namespace

const std::vector<ClipRow>& hairSalonClips() {
    static const std::vector<ClipRow> rows{
        // The mother at the dressing table.
        {"Mom_combing_1010",
         {{3, {cue("comb")}},
          {19,
           {stop(), pass(&L::loopCnt, 2,
                         {.below = {playFrom(1)},
                          .at = {call(&L::nuviAskForBrooch), playFrom(1)},
                          .above = {playFrom(1)}})}}},
         POSE},
        {"Mom_d22_1013", {{13, {cue("dontMove")}}, {34, {stop(), send("mom1", "ok")}}}, POSE},
        {"Mom_d22copy_1014",
         {{7, {cue("okMom")}},
          {23, {stop(), zero(&L::loopCnt), call(&L::broochShows), send("mom1", "combing2")}}},
         POSE},
        {"Mom_combingcopy_1012",
         {{4, {cue("comb")}},
          {18,
           {stop(), pass(&L::loopCnt, 2,
                         {.below = {playFrom(1)},
                          .at = {call(&L::momAskForHairCurler), playFrom(1)},
                          .above = {playFrom(1)}})}}},
         POSE},
        {"Mom_wid_Spry_1025", {{8, {stop(), passes(3, {call(&L::momAskToRemoveCurler)})}}}, POSE},
        {"Mom_d22copy2hfghgfh_1149", {{10, {stop(), passes(3, {call(&L::momAskToRemoveCurler)})}}}, POSE},
        {"Mom_hairstyle_1015", {{21, {stop(), call(&L::handMovingDone)}}}, POSE},
        {"Mom_thumbs_1018", {{20, {stop(), send("nuvi1", "lookAtMirror"), send("mom1", "normal")}}}, POSE},
        {"Mom_dont_723",
         {{4, {cue("pickMatchingEarrings"), send("nuvi1", "lookAtMom")}},
          {41, {stop(), call(&L::nuviAskForEarRing2)}}},
         POSE},
        {"Mom_thumbscopy_1019", {{18, {stop(), call(&L::clapNuvi)}}}, POSE},
        {"Mom_thinkcopy_1007", {{9, {stop(), passes(2, {call(&L::momAskForNecklace)})}}}, POSE},
        // The mother at the second spot.
        {"momincopy_1146", {{5, {stop(), send("mom2", "youLook")}}}, POSE},
        {"Mom_youlook_1020",
         {{5, {send("nuvi2", "lookAtMom")}},
          {9, {cue("soBeautiful")}},
          {40, {stop(), send("nuvi2", "thanku"), send("mom2", "lookAtNuviMirrorNuvi")}}},
         POSE},
        // Nuvi at the dressing table.
        {"Babysitting3_4mirrorlookcopy_1247", {{16, {stop(), call(&L::laughNuvi)}}}, POSE},
        {"Babysitting3_Wow_Wid_niv_1252",
         {{10, {cue("beautifulNecklace")}}, {40, {stop(), call(&L::forOpenCupboardDone)}}},
         POSE},
        // Nuvi at the second spot.
        {"NV_NormalNDcopy2hjkjh_1214", {{36, {stop(), call(&L::nuviAskForSocks)}}}, POSE},
        {"NVsitting_hurry_Step_03_1222",
         {{11,
           {stop(), passes(2, {zero(&L::loopCnt), send("mom2", "lookAtNuviMirrorNuvi"),
                               send("nuvi2", "iAmReady")})}}},
         POSE},
        {"NV_NormalNDcopy4_1223",
         {{9, {cue("readyForParty")}}, {36, {stop(), call(&L::nuviAskForUmbrella)}}},
         POSE},
        {"NV_LaughNDcGHJHGJ_1216",
         {{14,
           {stop(), pass(&L::loopCnt, 2,
                         {.below = {play()},
                          .at = {zero(&L::loopCnt), send("nuvi2", "givePoseSrj")},
                          .above = {play()}})}}},
         POSE},
        // Counts without stopping: below its second pass it plays through the frame.
        {"hfgjhj_1221",
         {{11,
           {pass(&L::loopCnt, 2,
                 {.at = {stop(), zero(&L::loopCnt), send("mom2", "veryBeautiful"),
                         send("nuvi2", "ExpNormalUmbrella")}})}}},
         POSE},
        {"NV_LaughNDcopy8_1224", {{9, {cue("thanku")}}, {22, {stop(), call(&L::endTheLevel)}}}, POSE},
        // Nuvi's look: hair, hands and elbows, legs, dress top.
        {"bhair01style_985", {{1, {lookFrom(hairFrame)}}}, 3},
        {"NVhandcopy_1200", {{1, {lookFrom([](const PartyFlags& f) { return f.GLOVES ? 2 : 1; })}}}, 3},
        {"NVlegcopy2_1194", {{1, {lookFrom(legFrame)}}}, 3},
        {"Baby3_4Dresscopy4_983",
         {{1, {lookFrom([](const PartyFlags& f) { return f.NECKLACE ? 2 : 1; })}}},
         3},
    };
    static const std::vector<ClipRow> served = serving(2, isA<Festoria_Step5>, rows);
    return served;
}

} // namespace cw::festoria
