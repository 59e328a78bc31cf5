// The living room's clips: the car's ride, the TV, the bell and the door, the greetings and the chat,
// the kitchen walk, the juice and the invitation card, the cheering and the final pose; and the
// popup's star row, which every party popup shares.

#include "Festoria.hpp"
#include "Festoria_Step1.hpp"
#include "PartyClips.hpp"

#include "sound/catalogues/FestoriaSounds.hpp"

namespace cw {

using L = Festoria_Step1;
using S = FestoriaSounds;
using namespace partyclip;

namespace {

using Action = std::function<void(ScriptedClip&)>;

// Several characters to labels at once: {path, label} pairs, from the scene.
Action sceneTo(std::vector<std::pair<const char*, const char*>> moves, int up = 2) {
    return on<L>(
        [moves](L& scene, ScriptedClip&) {
            for (const auto& [path, label] : moves)
                scene.go(path, label);
        },
        up);
}

// A looping pose that counts its passes in the scene's loopCnt: at `limit` (or more) `done` runs,
// otherwise the pose plays again from `again`.
Action countPasses(int limit, bool exact, std::function<void(L&, ScriptedClip&)> done, int again = 1) {
    return on<L>([=](L& scene, ScriptedClip& clip) {
        ++scene.loopCnt;
        const bool reached = exact ? scene.loopCnt == limit : scene.loopCnt >= limit;
        if (reached)
            done(scene, clip);
        else if (again > 0)
            clip.gotoAndPlay(again);
    });
}

Action starStop(int stars) {
    return [stars](ScriptedClip& clip) {
        if (stars && Festoria::statics().star != stars) return;
        clip.stop();
        Festoria::statics().starFlag = true;
    };
}

Action stars(std::vector<int> ids) {
    return [ids](ScriptedClip& clip) {
        for (int id : ids)
            clip.playSound(id);
    };
}

} // namespace

const std::vector<ClipScript>& livingRoomClips() {
    static const std::vector<ClipScript> rows = {
        // The ride: pass 2 asks for the remote; pass 5 with the TV on asks for the carpet.
        {"Car1babyani_295", {{11, on<L>([](L& scene, ScriptedClip&) {
                                  ++scene.loopCnt;
                                  if (scene.loopCnt == 2)
                                      scene.momAskForRemote();
                                  else if (scene.loopCnt == 5 && scene._tvON)
                                      scene.nuviAskForCarpet();
                              })}}},
        {"Mom_sitingRemote_370",
         {{7, on<L>([](L& scene, ScriptedClip&) {
               scene.playEffects("remote");
               scene.mc("television").gotoAndStop(2);
               auto& remote = scene.mc("remote");
               remote.visible = true;
               remote.mouseEnabled = false;
           })},
          {24, stopAndCall(&L::watchingTV)}}},
        {"NVsitting_Normalcopy_118", {{10, stopAndCall(&L::addNextScreen)}}},
        {"doorball1_10_251",
         {{9, countPasses(
                  2, true, [](L& scene, ScriptedClip&) { scene.openTheDoor(); }, 0)}}},
        {"auntycome_262", {{2, cue<L>("appear")}, {5, stopAndCall(&L::auntyCameInside)}}},
        {"Auntystlipsing_260",
         {{8, cue<L>("auntyHi")},
          {30, sceneTo({{"mom1", "sayHi"}, {"nuvi3", "sayHi"}, {"aunty1", "normal"}})}}},
        {"NVsitting_Say_HI_147", {{5, cue<L>("nuviHi")}, {20, holderTo("normal")}}},
        {"Mom_sitinglip3copy2_373", {{9, cue<L>("momHi")}, {25, stopAndCall(&L::auntyAskForSofa)}}},
        {"Auntylipsing_306", {{30, stopAndCall(&L::auntyDone)}}},
        {"Mom_sitinggossip_372", {{27, stopAndCall(&L::momDone)}}},
        {"NVsitting_Think_135", {{13, on<L>([](L& scene, ScriptedClip&) {
                                      if (++scene.loopCnt >= 3) scene.wannaGoToKitchen();
                                  })}}},
        {"NVgokitchen_297",
         {{1, [](ScriptedClip& clip) { clip.stop(); }},
          {2, cue<L>("appear", 1)},
          {7, on<L>(
                  [](L& scene, ScriptedClip& clip) {
                      clip.stop();
                      scene.inKitchen = true;
                  },
                  1)}}},
        {"NVcome_345", {{2, cue<L>("appear")}, {5, stopAndCall(&L::cameFromKitchen)}}},
        {"Babystnd3_4lookaunty_336",
         {{14,
           [](ScriptedClip& clip) {
               clip.stop();
               countPasses(1, false, [](L& scene, ScriptedClip&) { scene.takeJuiceFromNuvi(); })(clip);
           }}}},
        {"Auntyjuice_307",
         {{30,
           [](ScriptedClip& clip) {
               clip.stop();
               countPasses(1, true, [](L& scene, ScriptedClip& c) {
                   scene.loopCnt = 0;
                   c.play();
               })(clip);
           }},
          {36,
           [](ScriptedClip& clip) {
               clip.stop();
               holderTo("goodGirl")(clip);
           }}}},
        {"Auntygood_309",
         {{7, cue<L>("soNiceOfYou")},
          {37, on<L>([](L& scene, ScriptedClip&) {
               auto& tray = scene.mc("trayMC");
               tray.gotoAndStop(tray.currentFrame() + 1);
           })},
          {40, stopAndCall(&L::nuviLaugh)}}},
        {"Auntynormalpurcebirthdayinvitation_313",
         {{5, cue<L>("invitation")}, {56, stopAndCall(&L::giveCardToMom)}}},
        {"Mom_siting_Card_Reding_376",
         {{24,
           [](ScriptedClip& clip) {
               clip.stop();
               countPasses(2, false, [](L& scene, ScriptedClip& c) {
                   scene.loopCnt = 0;
                   c.play();
               })(clip);
           }},
          {28,
           [](ScriptedClip& clip) {
               clip.stop();
               sceneTo({{"aunty2", "allInvited"}, {"nuvi5", "lookAtAunty2"}, {"mom1", "lookAtAunty"}})(clip);
           }}}},
        {"Auntylipsingcopy_316", {{7, cue<L>("allInvited")}, {49, stopAndCall(&L::nuviAskForCard)}}},
        {"Babystnd3_4ncard_337", {{12, on<L>([](L& scene, ScriptedClip& clip) {
                                       clip.stop();
                                       scene.mc("cardZoom").gotoAndPlay(2);
                                   })}}},
        {"invitationcardinzoom_391",
         {{1, [](ScriptedClip& clip) { clip.stop(); }},
          {4, cue<L>("cardAppear", 1)},
          {39, on<L>(
                   [](L& scene, ScriptedClip& clip) {
                       clip.stop();
                       scene.go("mom1", "anotherParty");
                       scene.go("nuvi5", "lookAtAunty2");
                       scene.go("aunty2", "lookAtMom");
                       scene.mc("card10MC").visible = true;
                   },
                   1)}}},
        {"Mom_sitinglip1_371", {{6, cue<L>("surelyJoin")}, {48, on<L>([](L& scene, ScriptedClip&) {
                                                                scene.go("nuvi5", "hurray");
                                                                scene.go("aunty2", "lookAtNuvi");
                                                                scene.playEffects("hurray");
                                                                scene.go("mom1", "lookAtAunty2");
                                                            })}}},
        {"Babystnd3_4hurrycopy4jkl_341",
         {{11,
           [](ScriptedClip& clip) {
               clip.stop();
               countPasses(3, false, [](L& scene, ScriptedClip&) {
                   scene.loopCnt = 0;
                   scene.mc("btnPause").mouseEnabled = false;
                   scene.go("nuvi5", "goingToParty");
               })(clip);
           }}}},
        {"Babystnd3_4hurrycopy_343", {{4, cue<L>("iAmGoing")}, {34, stopAndCall(&L::endTheLevel)}}},
        // The popup's star row: one, two or three stars by the rating, then the gate for the buttons.
        {"star_appe4_002_401",
         {{1, [](ScriptedClip& clip) { clip.stop(); }},
          {2, stars({S::SOUND_STAR1})},
          {5, starStop(1)},
          {6, stars({S::SOUND_STAR1, S::SOUND_STAR2})},
          {9, starStop(2)},
          {10, stars({S::SOUND_STAR2, S::SOUND_STAR3})},
          {14, starStop(0)}}},
    };
    return rows;
}

} // namespace cw
