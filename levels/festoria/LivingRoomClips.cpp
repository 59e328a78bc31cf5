// The living room's clips: the car's ride, the TV, the bell and the door, the greetings and the chat,
// the kitchen walk, the juice and the invitation card, the cheering and the final pose; and the
// popup's star row, which every party popup shares.

#include "Festoria.hpp"
#include "FestoriaClips.hpp"
#include "Festoria_Step.hpp"
#include "Festoria_Step1.hpp"

#include "sound/catalogues/FestoriaSounds.hpp"

namespace cw::festoria {

using L = Festoria_Step1;
using S = FestoriaSounds;
using namespace clip;

namespace {

using Action = clip::Step;

// Several characters to labels at once: {path, label} pairs, from the scene.
Action sceneTo(std::vector<std::pair<const char*, const char*>> moves) {
    Steps sends;
    for (const auto& [path, label] : moves)
        sends.push_back(send(path, label));
    return only<L>(std::move(sends));
}

// A looping pose that counts its passes in the scene's loopCnt: at `limit` (or more) `done` runs,
// otherwise the pose plays again from `again`.
Action countPasses(int limit, bool exact, Steps reached, int again = 1) {
    const Steps replay = again > 0 ? Steps{playFrom(again)} : Steps{};
    return pass(&L::loopCnt, limit, {replay, reached, exact ? replay : reached});
}

Action starStop(int stars) {
    return [stars](Clip& clip) {
        if (stars && clip.statics().star != stars) return;
        clip.stop();
        clip.statics().starFlag = true;
    };
}

Action stars(std::vector<int> ids) {
    return [ids](Clip& clip) {
        for (int id : ids)
            clip.playSound(id);
    };
}

} // namespace

const std::vector<ClipRow>& livingRoomClips() {
    static const std::vector<ClipRow> rows = {
        // The ride: pass 2 asks for the remote; pass 5 with the TV on asks for the carpet.
        {"Car1babyani_295", {{11, {call(&L::ridePass)}}}},
        {"Mom_sitingRemote_370",
         {{7, {call(&L::televisionOn)}}, {24, {all({stop(), call(&L::watchingTV)})}}}},
        {"NVsitting_Normalcopy_118", {{10, {all({stop(), call(&L::addNextScreen)})}}}},
        {"doorball1_10_251", {{9, {countPasses(2, true, {call(&L::openTheDoor)}, 0)}}}},
        {"auntycome_262", {{2, {cue("appear")}}, {5, {all({stop(), call(&L::auntyCameInside)})}}}},
        {"Auntystlipsing_260",
         {{8, {cue("auntyHi")}},
          {30, {sceneTo({{"mom1", "sayHi"}, {"nuvi3", "sayHi"}, {"aunty1", "normal"}})}}}},
        {"NVsitting_Say_HI_147", {{5, {cue("nuviHi")}}, {20, {holderTo("normal")}}}},
        {"Mom_sitinglip3copy2_373", {{9, {cue("momHi")}}, {25, {all({stop(), call(&L::auntyAskForSofa)})}}}},
        {"Auntylipsing_306", {{30, {all({stop(), call(&L::auntyDone)})}}}},
        {"Mom_sitinggossip_372", {{27, {all({stop(), call(&L::momDone)})}}}},
        {"NVsitting_Think_135", {{13, {countFrom(&L::loopCnt, 3, {call(&L::wannaGoToKitchen)})}}}},
        {"NVgokitchen_297",
         {{1, {stop()}}, {2, {cue("appear")}}, {7, {stop(), call(&L::reachedKitchen)}}},
         1},
        {"NVcome_345", {{2, {cue("appear")}}, {5, {all({stop(), call(&L::cameFromKitchen)})}}}},
        {"Babystnd3_4lookaunty_336", {{14, {stop(), countPasses(1, false, {call(&L::takeJuiceFromNuvi)})}}}},
        {"Auntyjuice_307",
         {{30, {stop(), countPasses(1, true, {zero(&L::loopCnt), play()})}},
          {36, {stop(), holderTo("goodGirl")}}}},
        {"Auntygood_309",
         {{7, {cue("soNiceOfYou")}},
          {37, {call(&L::trayStepsOn)}},
          {40, {all({stop(), call(&L::nuviLaugh)})}}}},
        {"Auntynormalpurcebirthdayinvitation_313",
         {{5, {cue("invitation")}}, {56, {all({stop(), call(&L::giveCardToMom)})}}}},
        {"Mom_siting_Card_Reding_376",
         {{24, {stop(), countPasses(2, false, {zero(&L::loopCnt), play()})}},
          {28,
           {stop(),
            sceneTo({{"aunty2", "allInvited"}, {"nuvi5", "lookAtAunty2"}, {"mom1", "lookAtAunty"}})}}}},
        {"Auntylipsingcopy_316", {{7, {cue("allInvited")}}, {49, {all({stop(), call(&L::nuviAskForCard)})}}}},
        {"Babystnd3_4ncard_337", {{12, {stop(), call(&L::zoomTheCard)}}}},
        {"invitationcardinzoom_391",
         {{1, {stop()}}, {4, {cue("cardAppear")}}, {39, {stop(), call(&L::cardRead)}}},
         1},
        {"Mom_sitinglip1_371", {{6, {cue("surelyJoin")}}, {48, {call(&L::momWillJoin)}}}},
        {"Babystnd3_4hurrycopy4jkl_341", {{11, {stop(), countPasses(3, false, {call(&L::cheeringDone)})}}}},
        // Its twin, which no scene sends Nuvi to: at the third pass she says she is going.
        {"Babystnd3_4hurrycopy3_978", {{11, {stop(), countPasses(3, false, {with<L>(&L::sayGoing)})}}}},
        // An aunt clip on the scene itself: both look at her and the scene moves one frame on.
        {"Auntyinvitationcard_310",
         {{20, {stop(), send("nuvi5", "lookAtAunty2"), send("mom1", "lookAtAunty2"), holderStep(1)}}},
         1},
        // Nuvi seated on the carpet and the aunt at the door take taps as a whole; the door shut takes none.
        {"Mc_NVsitting_92", {{1, {stop(), childInput(false)}}}, 1},
        {"Mc_Auntystnding_255", {{1, {childInput(false)}}}, 1},
        {"door1_254", {{1, {stop(), selfInput(false)}}}, 1},
        // The head-up clips of every scene: the pause button, the hand cursor and the popup's Next.
        {"Mc_pausebutton_166",
         {{1, {stop(), childInput(false), buttonMode()}}, {2, {stop(), childInput(false), buttonMode()}}},
         1},
        {"handcursorcopy_213", {{1, {stop(), input(false, false)}}}, 1},
        {"Symbol95copy_407",
         {{1, {stop(), childInput(false)}}, {2, {stop(), childInput(false)}}, {3, {stop()}}},
         3},
        {"Babystnd3_4hurrycopy_343", {{4, {cue("iAmGoing")}}, {34, {all({stop(), call(&L::endTheLevel)})}}}},
        // The popup's star row: one, two or three stars by the rating, then the gate for the buttons.
        {"star_appe4_002_401",
         {{1, {stop()}},
          {2, {stars({S::SOUND_STAR1})}},
          {5, {starStop(1)}},
          {6, {stars({S::SOUND_STAR1, S::SOUND_STAR2})}},
          {9, {starStop(2)}},
          {10, {stars({S::SOUND_STAR2, S::SOUND_STAR3})}},
          {14, {starStop(0)}}},
         3,
         isA<Festoria_Step>},
    };
    static const std::vector<ClipRow> served = serving(2, isA<Festoria_Step1>, rows);
    return served;
}

} // namespace cw::festoria
