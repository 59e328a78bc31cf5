// The bath's clips, written in the clip steps: Nuvi's opening and Rufo's answer, the water flow, the
// splash, the kiss, the cap, the bubble soap and its bubbles, the liquid soap and the body foam, the
// turtle, the washes and rinses, the shampoo and its foam, the water drops the towel dries, and the icon
// tray. A clip acts on the bath it stands in; elsewhere it only stops.

#include "FestoriaClips.hpp"

#include "Festoria_Step2.hpp"
#include "Festoria_Step3.hpp"
#include "PartyScene.hpp"

namespace cw::festoria {

using T = Festoria_Step2;
using namespace clip;

namespace {

// A water drop at its end: the first calls, by name, the room that has him towelled (the bath; the
// bedroom, where the drops show too, binds no such name).
Step dropDried() {
    return [](Clip& drop) {
        if (drop.name == "water1") callIfAny("towelDried")(drop);
    };
}

// A looping pose's pass counted in loopCnt: at `n` or more `then`, else it plays again from frame 1.
Step passes(int n, Steps then) {
    return countFrom(&T::loopCnt, n, std::move(then), {playFrom(1)});
}

} // namespace

const std::vector<ClipRow>& bathClips() {
    static const std::vector<ClipRow> rows{
        // The tub, its front rim, Rufo seated in it and the hand shower rest; the scene gives them input.
        {"mc_Bathtub_497", {{1, {stop(), input(false, false)}}}, 1},
        {"bathtubf_578", {{1, {stop(), input(false, false)}}}, 1},
        {"rufo_sitstep2tub_506", {{1, {stop(), childInput(false)}}}, 1},
        {"mc_handshoFGHFGH_617", {{1, {stop(), childInput(false)}}}, 1},
        // The opening: Nuvi tells Rufo to get ready, he cheers.
        {"Babystnd3_4_Rufo_getreadyforparty_598",
         {{4, {send("rufo1", "lookAtNuvi")}},
          {8, {cue("letMeBathe")}},
          {40, {stop(), send("rufo1", "yes"), send("nuvi1", "lookAtRufo")}}}},
        {"rufo_says_yeeee_488", {{3, {cue("rufoHappy")}}, {15, {stop(), call(&T::nuviAskToRemoveCloth)}}}},
        // The water: it fills, then on the tap's turn it stops and both laugh.
        {"wrt_500",
         {{1, {stop()}},
          {5, {stop(), with<T>([](T& bath, Clip&) { bath.filling = true; })}},
          {8, {stop(), call(&T::laughNuvi20)}}}},
        // In the tub: the splash, Nuvi watching it twice, the kiss, the cap.
        {"rufo_splashing_532", {{5, {cue("splash")}}}},
        {"Babystnd3_4_Look_at_Rufo0copy_583", {{11, {stop(), passes(2, {call(&T::laughNuviAfterSplash)})}}}},
        {"Babystnd3_4_flyingkiss_601", {{17, {stop(), call(&T::afterKiss)}}}},
        {"Babystnd3_4_Drop_Hat_on_Rufo_Head_603",
         {{6, {call(&T::capOnHead)}}, {12, {stop(), call(&T::protectorDroppingDone)}}}},
        // The bubble soap, the bubbles and the play with them.
        {"Bubbledrop_543",
         {{1, {stop()}},
          {2, {send("nuvi1", "lookAtRufo5")}},
          {6, {cue("liquidDrop")}},
          {14, {sendPlaying("allBubbles", 2), show("allBubbles")}},
          {17, {stop(), send("icons.icons2.icon3", 3), call(&T::closeTray)}}},
         1},
        {"Mc_soapbubble_574",
         {{1, {stop()}},
          {20,
           {stop(), zero(&T::loopCnt), sendPlaying("bubble1", 2), sendPlaying("bubble2", 2),
            sendPlaying("bubble3", 2), send("rufo2", "touchBubble"), send("nuvi1", "touchBubble")}}},
         1},
        {"rufo_tryingbubble_533",
         {{11, {cue("bubbleBurst")}}, {24, {stop(), passes(3, {call(&T::bothHappy)})}}}},
        {"Babystnd3_4n_Bubble_Busting__615", {{29, {playFrom("ani1")}}}},
        // The sponge and the body foam; nothing in the bath steps the foam past its 8th frame.
        {"liquiddrop_627", {{5, {cue("liquidDrop")}}, {14, {stop(), call(&T::rubSponge)}}}},
        {"bodyfomeappear_518",
         {{1, {stop()}}, {8, {stop(), call(&T::rubHand)}}, {16, {stop(), call(&T::bodyWashDone)}}}},
        // The turtle plays twice, then Rufo claps.
        {"tortoisetoy_546", {{17, {stop(), passes(2, {call(&T::rufoClap)})}}}, 1},
        // Washes, shampoo and rinses.
        {"Babystnd3_4_Drop_Water_On_Headcopy_613", {{9, {stop(), passes(3, {call(&T::bodyWashDone)})}}}},
        {"shampoodrop2_559", {{16, {stop(), call(&T::shampooDroppingDone)}}}},
        {"buudf_523", {{1, {stop()}}, {4, {stop(), call(&T::shampooRubbingDone)}}}, 3},
        {"Babystnd3_4_Drop_Water_On_Head_607", {{9, {stop(), with<T>(&T::headRinsePass)}}}},
        {"rufo_shower_537", {{10, {stop(), with<T>(&T::rinsePass)}}}},
        // The water on his body: one of the two drops calls when the towel has dried him.
        {"water041copy2_443",
         {{1, {stop()}}, {20, {stop(), dropDried()}}},
         4,
         isA<Festoria_Step2, Festoria_Step3>},
        // The icon tray: shows, asks for its first piece, and closes from "ani2".
        {"hintbox1_629",
         {{1, {stop()}},
          {2, {cue("iconsAppear")}},
          {4, {stop(), call(&T::trayShown)}},
          {7, {cue("iconsDisappear")}},
          {8, {stop()}}},
         1},
    };
    static const std::vector<ClipRow> served = serving(2, isA<Festoria_Step2>, rows);
    return served;
}

} // namespace cw::festoria
