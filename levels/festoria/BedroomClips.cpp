// The bedroom's clips, written in the clip steps: Rufo's toy, Mother's visits, Nuvi out of the bathroom,
// the bin, the powder and its heaps, the flower, the clothes flying into the tray and the tray itself,
// Rufo's nods, kicks and refusals, the bow, the watch, the perfume spray, Mother's praise and the thanks
// that end the level. A clip acts on the bedroom it stands in; elsewhere it only stops.

#include "FestoriaClips.hpp"

#include "Festoria_Step3.hpp"
#include "Festoria_Step5.hpp"

namespace cw::festoria {

using B = Festoria_Step3;
using H = Festoria_Step5;
using namespace clip;

namespace {

// Plays `word` when the counter, raised by one, becomes one of `when`.
Step countCue(int B::*counter, std::vector<int> when, const char* word) {
    std::vector<std::pair<int, Steps>> cases;
    for (int n : when)
        cases.push_back({n, {cue(word)}});
    return count(counter, std::move(cases));
}

// A looping pose's pass counted in loopCnt: at `n` or more `then`, else it plays again from frame 1.
Step passes(int B::*counter, int n, Steps then) {
    return countFrom(counter, n, std::move(then), {playFrom(1)});
}

// The icon tray's frames in the bedroom: it shows its set, hands the clothes out of the cupboard or asks
// for the shoes, and hides from "ani2", coming back while its second set is due. In the hair styling
// it is the jewel display: it shows the three jewels and, standing open, lets their taps through and
// asks for Nuvi's bubble.
// Both rooms bind the names it calls and tests.
Step showJewels() {
    return [](Clip& display) {
        for (int i = 1; i <= 3; ++i)
            display.mc("icons2.icon" + std::to_string(i)).gotoAndStop(i + 6);
    };
}

Steps trayShows() {
    return {cue("iconsAppear"), call("trayOpens"), when("jewelDisplay", {showJewels()})};
}

} // namespace

const std::vector<ClipRow>& bedroomClips() {
    static const std::vector<ClipRow> rows{
        // Rufo seated on the bed and the bathroom door take taps as a whole; the bathroom icon rests.
        {"rufo_sitstep3_763", {{1, {stop(), childInput(false)}}}, 1},
        {"mc_Bathroomdoor_2_695", {{1, {stop(), childInput(false)}}}, 1},
        {"Symbol10_Step2_848", {{1, {stop()}}}, 1},
        // First visit: the toy, Mother's request, her way out.
        {"rufo_Playing_Wid_Toy_790",
         {{8, {cue("toy2")}}, {9, {count(&B::loopCnt, {{1, {call(&B::laughNuvi10)}}})}}}},
        {"momcomecopy_727",
         {{1, {cue("appear")}}, {4, {stop(), send("nuvi1", "lookAtMom"), send("mom1", "makeReady")}}}},
        {"Mom_nuvi_canyoumakeRufo__copy_728",
         {{9, {cue("canYouMakeRufoReady")}},
          {63, {stop(), send("nuvi1", "okMom"), send("mom1", "lookAtNuvi")}}}},
        {"Babystnd3_4_Ok_755", {{10, {cue("ok")}}, {25, {stop(), call(&B::momWannGo)}}}},
        {"mom_Go_Out_Saide_729",
         {{2, {cue("appear")}}, {6, {stop(), call(&B::momGoOutDone), holderTo("blank")}}}},
        // Return visit: out of the bathroom, the used nappy in the bin.
        {"HGJ_814", {{2, {cue("appear")}}, {5, {stop(), call(&B::nuviAskToPick)}}}},
        {"hjkk_810", {{2, {stop(), call(&B::dust_binNappyDone)}}}},
        // The powder: each sprinkle brings the box back to the pointer until three spots are served.
        {"Powder_drop2copy_793",
         {{5, {ifCount(&B::powderHitCntr, 3, {show("powder"), call(&B::powderTakesNoTaps)})}},
          {6, {stop(), call(&B::powderInDrag)}}},
         3},
        {"powdreeeeecopy_651", {{1, {stop()}}, {15, {stop(), call(&B::powderRubbingDone)}}}, 3},
        {"Flowercopyw_819",
         {{1, {stop()}},
          {21, {cue("flower")}},
          {32,
           {stop(), when<B>([](B& room) { return room.nextActionH() == "fr_perfume"; },
                            {call(&B::smellPerfume)}, {send("nuvi1", "smell")})}}},
         1},
        {"Babystnd3_4_Vaas_Geto_Aahe_Fulancha_756",
         {{5, {cue("smell")}}, {15, {stop(), with<B>(&B::smellDone)}}}},
        // The clothes fly out of the cupboard; the tray shows, asks and hides.
        {"fouttweeneffects_842", {{7, {stop(), call(&B::fourClocthMcDone)}}}, 1},
        {"hintbox2_827",
         {{1, {stop(), childInput(false)}},
          {2, trayShows()},
          {3, {stop(), when("jewelDisplay", {childInput(true)}), call("trayShown")}},
          {5, {cue("iconsDisappear")}},
          {6, {stop(), when("secondSetDue", {playFrom(2)})}}},
         1,
         isA<Festoria_Step3, Festoria_Step5>},
        // Dressing: the nods after the dress, the kicks after the shoes, the refused tie, the bow.
        {"Babystnd3_4LDcopy_745",
         {{8, {cue("didYouLike")}}, {39, {stop(), send("rufo1", "moveHead"), send("nuvi1", "lookAtRufo")}}}},
        {"rufo_movehead_775",
         {{2, {countCue(&B::loopCnt2, {1, 2}, "rufoPositive")}},
          {9, {stop(), passes(&B::loopCnt, 2, {call(&B::nuviAskForSocks)})}}}},
        {"rufo_moveleg_776",
         {{2, {countCue(&B::loopCntL, {1, 2}, "rufoNegative")}},
          // He kicks until Nuvi asks for the tie.
          {9, {count(&B::loopCnt, {{4, {send("nuvi1", "thisIsGood")}}}), playFrom(1)}}}},
        {"Babystnd3_4LDcopy2_746",
         {{11, {cue("dontRemoveShoes")}}, {49, {stop(), call(&B::nowTieActivity)}}}},
        {"rufo_pullingtie_777",
         {{2, {countCue(&B::loopCntD1, {1, 2}, "rufoNegative")}},
          {9, {count(&B::loopCnt, {{2, {cue("shock"), send("nuvi1", "shock")}}}), playFrom(1)}}}},
        {"Babystnd3_4shock_747",
         {{11, {stop(), passes(&B::loopCnt1, 2, {zero(&B::loopCnt1), send("nuvi1", "dontLike")})}}}},
        {"Babystnd3_4LDcopy3_750",
         {{8, {cue("wearTie")}}, {38, {stop(), send("rufo1", "sayNo"), send("nuvi1", "lookAtRufo")}}}},
        {"rufo_no_779",
         {{2, {countCue(&B::loopCnt3, {1}, "rufoNegative")}},
          {8,
           {stop(),
            ifCount(&B::loopCnt2, 2,
                    {zero(&B::loopCnt2), zero(&B::loopCnt), send("nuvi1", "think"), send("rufo1", "normal")},
                    {playFrom(1)})}}}},
        {"Babysitting3_4thinkcopl__copy_759",
         {{9, {stop(), passes(&B::loopCnt, 2, {call(&B::nowKnotActivity)})}}}},
        {"Babystnd3_4LDcopy4_751", {{8, {cue("likeBow")}}, {38, {stop(), call(&B::bothLaugh)}}}},
        // The watch, the perfume spray.
        {"rufo_normFSDG6_798",
         {{13, {stop(), countFrom(&B::loopCnt, 2, {zero(&B::loopCnt), play()}, {playFrom("ani1")})}},
          {19, {stop(), call(&B::nuviAskForPerfume)}}}},
        {"Perfumespry_764",
         {{1, {stop()}},
          {3, {cue("spray")}},
          {7, {stop(), countFrom(&B::loopCnt, 2, {zero(&B::loopCnt), play()}, {playFrom(2)})}},
          {12, {stop(), call(&B::bothLaugh2)}}}},
        // Mother's praise and the thanks.
        {"Babystnd3_4_Look_aswmcopy_758",
         {{7, {cue("lookingSoCute")}}, {36, {stop(), call(&B::momIsComing)}}}},
        {"momcomecopy2___725",
         {{1, {cue("appear")}},
          {3, {stop(), send("nuvi1", "lookAtMom"), send("rufo1", "lookAtMom"), send("mom1", "wow")}}}},
        {"Mom_wow_721", {{22, {stop(), holderTo("niceJob")}}}},
        {"Mom_D2copy_722",
         {{9, {cue("DressedupRufo")}},
          {44,
           {stop(), send("nuvi1", "thankYou"), send("rufo1", "lookAtNuvi"), send("mom1", "lookAtNuvi")}}}},
        {"Babystnd3_4LDcopy5_752",
         {{5, {send("rufo1", "lookAtNuvi")}}, {9, {cue("thanku")}}, {31, {stop(), call(&B::endTheLevel)}}}},
    };
    static const std::vector<ClipRow> served = serving(2, isA<Festoria_Step3>, rows);
    return served;
}

} // namespace cw::festoria
