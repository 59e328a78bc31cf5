// The living room's clips: the car's ride, the TV, the bell and the door, the greetings and the chat,
// the kitchen walk, the juice and the invitation card, the cheering and the final pose; and the
// popup's star row, which every party popup shares.

#include "Festoria.hpp"
#include "Festoria_Step.hpp"
#include "Festoria_Step1.hpp"
#include "Step1Clips.hpp"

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
Action countPasses(int limit, bool exact, std::function<void(L&, Clip&)> done, int again = 1) {
    const Steps replay = again > 0 ? Steps{playFrom(again)} : Steps{};
    const Steps reached{with<L>(std::move(done))};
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
        {"Car1babyani_295", {{11, {with<L>([](L& scene, Clip&) {
                                  ++scene.loopCnt;
                                  if (scene.loopCnt == 2)
                                      scene.momAskForRemote();
                                  else if (scene.loopCnt == 5 && scene._tvON)
                                      scene.nuviAskForCarpet();
                              })}}}},
        {"Mom_sitingRemote_370",
         {{7, {with<L>([](L& scene, Clip&) {
               scene.playEffects("remote");
               scene.mc("television").gotoAndStop(2);
               auto& remote = scene.mc("remote");
               remote.visible = true;
               remote.mouseEnabled = false;
           })}},
          {24, {all({stop(), call(&L::watchingTV)})}}}},
        {"NVsitting_Normalcopy_118", {{10, {all({stop(), call(&L::addNextScreen)})}}}},
        {"doorball1_10_251",
         {{9,
           {countPasses(
               2, true, [](L& scene, Clip&) { scene.openTheDoor(); }, 0)}}}},
        {"auntycome_262", {{2, {cue("appear")}}, {5, {all({stop(), call(&L::auntyCameInside)})}}}},
        {"Auntystlipsing_260",
         {{8, {cue("auntyHi")}},
          {30, {sceneTo({{"mom1", "sayHi"}, {"nuvi3", "sayHi"}, {"aunty1", "normal"}})}}}},
        {"NVsitting_Say_HI_147", {{5, {cue("nuviHi")}}, {20, {holderTo("normal")}}}},
        {"Mom_sitinglip3copy2_373", {{9, {cue("momHi")}}, {25, {all({stop(), call(&L::auntyAskForSofa)})}}}},
        {"Auntylipsing_306", {{30, {all({stop(), call(&L::auntyDone)})}}}},
        {"Mom_sitinggossip_372", {{27, {all({stop(), call(&L::momDone)})}}}},
        {"NVsitting_Think_135", {{13, {with<L>([](L& scene, Clip&) {
                                      if (++scene.loopCnt >= 3) scene.wannaGoToKitchen();
                                  })}}}},
        {"NVgokitchen_297",
         {{1, {[](Clip& clip) { clip.stop(); }}},
          {2, {cue("appear")}},
          {7, {with<L>([](L& scene, Clip& clip) {
               clip.stop();
               scene.inKitchen = true;
           })}}},
         1},
        {"NVcome_345", {{2, {cue("appear")}}, {5, {all({stop(), call(&L::cameFromKitchen)})}}}},
        {"Babystnd3_4lookaunty_336", {{14, {[](Clip& clip) {
                                           clip.stop();
                                           countPasses(1, false, [](L& scene, Clip&) {
                                               scene.takeJuiceFromNuvi();
                                           })(clip);
                                       }}}}},
        {"Auntyjuice_307",
         {{30, {[](Clip& clip) {
               clip.stop();
               countPasses(1, true, [](L& scene, Clip& c) {
                   scene.loopCnt = 0;
                   c.play();
               })(clip);
           }}},
          {36, {[](Clip& clip) {
               clip.stop();
               holderTo("goodGirl")(clip);
           }}}}},
        {"Auntygood_309",
         {{7, {cue("soNiceOfYou")}},
          {37, {with<L>([](L& scene, Clip&) {
               auto& tray = scene.mc("trayMC");
               tray.gotoAndStop(tray.currentFrame() + 1);
           })}},
          {40, {all({stop(), call(&L::nuviLaugh)})}}}},
        {"Auntynormalpurcebirthdayinvitation_313",
         {{5, {cue("invitation")}}, {56, {all({stop(), call(&L::giveCardToMom)})}}}},
        {"Mom_siting_Card_Reding_376",
         {{24, {[](Clip& clip) {
               clip.stop();
               countPasses(2, false, [](L& scene, Clip& c) {
                   scene.loopCnt = 0;
                   c.play();
               })(clip);
           }}},
          {28, {[](Clip& clip) {
               clip.stop();
               sceneTo({{"aunty2", "allInvited"}, {"nuvi5", "lookAtAunty2"}, {"mom1", "lookAtAunty"}})(clip);
           }}}}},
        {"Auntylipsingcopy_316", {{7, {cue("allInvited")}}, {49, {all({stop(), call(&L::nuviAskForCard)})}}}},
        {"Babystnd3_4ncard_337", {{12, {with<L>([](L& scene, Clip& clip) {
                                       clip.stop();
                                       scene.mc("cardZoom").gotoAndPlay(2);
                                   })}}}},
        {"invitationcardinzoom_391",
         {{1, {[](Clip& clip) { clip.stop(); }}},
          {4, {cue("cardAppear")}},
          {39, {with<L>([](L& scene, Clip& clip) {
               clip.stop();
               scene.send("mom1", "anotherParty");
               scene.send("nuvi5", "lookAtAunty2");
               scene.send("aunty2", "lookAtMom");
               scene.mc("card10MC").visible = true;
           })}}},
         1},
        {"Mom_sitinglip1_371", {{6, {cue("surelyJoin")}}, {48, {with<L>([](L& scene, Clip&) {
                                                               scene.send("nuvi5", "hurray");
                                                               scene.send("aunty2", "lookAtNuvi");
                                                               scene.playEffects("hurray");
                                                               scene.send("mom1", "lookAtAunty2");
                                                           })}}}},
        {"Babystnd3_4hurrycopy4jkl_341", {{11, {[](Clip& clip) {
                                               clip.stop();
                                               countPasses(3, false, [](L& scene, Clip&) {
                                                   scene.loopCnt = 0;
                                                   scene.mc("btnPause").mouseEnabled = false;
                                                   scene.send("nuvi5", "goingToParty");
                                               })(clip);
                                           }}}}},
        // Its twin, which no scene sends Nuvi to: at the third pass she says she is going.
        {"Babystnd3_4hurrycopy3_978", {{11, {[](Clip& clip) {
                                            clip.stop();
                                            countPasses(3, false, [](L& scene, Clip& c) {
                                                scene.loopCnt = 0;
                                                scene.playEffects("iAmGoing");
                                                c.holder()->gotoAndStop("goingToParty");
                                            })(clip);
                                        }}}}},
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
         {{1, {[](Clip& clip) { clip.stop(); }}},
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
