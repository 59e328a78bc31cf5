// The bath's clips: Nuvi's opening and Rufo's answer, the water flow, the splash, the kiss, the cap,
// the bubble soap and its bubbles, the liquid soap and the body foam, the turtle, the washes and
// rinses, the shampoo and its foam, the water drops the towel dries, and the icon tray.

#include "Festoria.hpp"
#include "Festoria_Step2.hpp"
#include "PartyClips.hpp"

namespace cw {

using T = Festoria_Step2;
using namespace partyclip;

namespace {

using Action = std::function<void(ScriptedClip&)>;

Action stopHere() {
    return [](ScriptedClip& clip) { clip.stop(); };
}

// A rinse pass: the first sends the empty shampoo bottle away, the sixth ends the rinse.
void rinsePass(T& scene, ScriptedClip& clip) {
    const int n = ++scene.loopCnt;
    if (n == 1) {
        scene.go("shampoo2", "blank");
        clip.gotoAndPlay(1);
    } else if (n >= 6) {
        scene.showerDone();
    } else {
        clip.gotoAndPlay(1);
    }
}

} // namespace

const std::vector<ClipScript>& bathClips() {
    static const std::vector<ClipScript> rows = {
        // The opening: Nuvi tells Rufo to get ready, he cheers.
        {"Babystnd3_4_Rufo_getreadyforparty_598",
         {{4, sceneTo<T>({{"rufo1", "lookAtNuvi"}})},
          {8, cue<T>("letMeBathe")},
          {40, stopThen(sceneTo<T>({{"rufo1", "yes"}, {"nuvi1", "lookAtRufo"}}))}}},
        {"rufo_says_yeeee_488", {{3, cue<T>("rufoHappy")}, {15, stopAndCall(&T::nuviAskToRemoveCloth)}}},
        // The water: it fills, then on the tap's turn it stops and both laugh.
        {"wrt_500",
         {{1, stopHere()},
          {5, stopThen(on<T>([](T& scene, ScriptedClip&) { scene.filling = true; }))},
          {8, stopAndCall(&T::laughNuvi20)}}},
        // In the tub: the splash, Nuvi watching it twice, the kiss, the cap.
        {"rufo_splashing_532", {{5, cue<T>("splash")}}},
        {"Babystnd3_4_Look_at_Rufo0copy_583",
         {{11, stopThen(countPasses<T>(&T::loopCnt, 2, [](T& s, ScriptedClip&) { s.laughNuviAfterSplash(); }))}}},
        {"Babystnd3_4_flyingkiss_601", {{17, stopAndCall(&T::afterKiss)}}},
        {"Babystnd3_4_Drop_Hat_on_Rufo_Head_603",
         {{6, on<T>([](T& scene, ScriptedClip&) {
               Festoria::statics().party.HEAD_PROTECTOR = true;
               scene.go("rufo2", "normal"); // his face shows the cap
           })},
          {12, stopAndCall(&T::protectorDroppingDone)}}},
        // The bubble soap, the bubbles and the play with them.
        {"Bubbledrop_543",
         {{1, stopHere()},
          {2, sceneTo<T>({{"nuvi1", "lookAtRufo5"}}, 1)},
          {6, cue<T>("liquidDrop", 1)},
          {14, on<T>(
                   [](T& scene, ScriptedClip&) {
                       auto& bubbles = scene.mc("allBubbles");
                       bubbles.gotoAndPlay(2);
                       bubbles.visible = true;
                   },
                   1)},
          {17, stopThen(on<T>(
                   [](T& scene, ScriptedClip&) {
                       scene.mc("icons.icons2.icon3").gotoAndStop(3);
                       scene.mc("icons").gotoAndPlay("ani2");
                   },
                   1))}}},
        {"Mc_soapbubble_574",
         {{1, stopHere()},
          {20, stopThen(on<T>(
                   [](T& scene, ScriptedClip&) {
                       scene.loopCnt = 0;
                       for (const char* bubble : {"bubble1", "bubble2", "bubble3"})
                           scene.mc(bubble).gotoAndPlay(2);
                       scene.go("rufo2", "touchBubble");
                       scene.go("nuvi1", "touchBubble");
                   },
                   1))}}},
        {"rufo_tryingbubble_533",
         {{11, cue<T>("bubbleBurst")},
          {24, stopThen(countPasses<T>(&T::loopCnt, 3, [](T& s, ScriptedClip&) { s.bothHappy(); }))}}},
        {"Babystnd3_4n_Bubble_Busting__615", {{29, [](ScriptedClip& clip) { clip.gotoAndPlay("ani1"); }}}},
        // The sponge and the body foam.
        {"liquiddrop_627", {{5, cue<T>("liquidDrop")}, {14, stopAndCall(&T::rubSponge)}}},
        {"bodyfomeappear_518",
         {{1, stopHere()}, {8, stopAndCall(&T::rubHand)}, {16, stopAndCall(&T::bodyWashDone)}}},
        // The turtle plays twice, then Rufo claps.
        {"tortoisetoy_546",
         {{17, stopThen(countPasses<T>(
                   &T::loopCnt, 2, [](T& s, ScriptedClip&) { s.rufoClap(); }, 1, false, 1))}}},
        // Washes, shampoo and rinses.
        {"Babystnd3_4_Drop_Water_On_Headcopy_613",
         {{9, stopThen(countPasses<T>(&T::loopCnt, 3, [](T& s, ScriptedClip&) { s.bodyWashDone(); }))}}},
        {"shampoodrop2_559", {{16, stopAndCall(&T::shampooDroppingDone)}}},
        {"buudf_523", {{1, stopHere()}, {4, stopAndCall(&T::shampooRubbingDone, 3)}}},
        {"Babystnd3_4_Drop_Water_On_Head_607",
         {{9, stopThen(on<T>([](T& scene, ScriptedClip& clip) {
               if (clip.ancestorClip(1)->currentLabel() == "washRufo") rinsePass(scene, clip);
           }))}}},
        {"rufo_shower_537", {{10, stopThen(on<T>(rinsePass))}}},
        // The water on his body: one of the two drops calls when the towel has dried him.
        {"water041copy2_443",
         {{1, stopHere()}, {20, stopThen([](ScriptedClip& clip) {
                               if (clip.name == "water1") call(&T::towelRubbingDone, 4)(clip);
                           })}}},
        // The icon tray: shows, asks for its first piece, and closes from "ani2".
        {"hintbox1_629",
         {{1, stopHere()},
          {2, cue<T>("iconsAppear", 1)},
          {4, stopThen(on<T>(
                  [](T& scene, ScriptedClip&) {
                      if (scene._firstTime)
                          scene.askForNewAct();
                      else if (scene._secondTime)
                          scene.nuviAskForLiquidSoap();
                  },
                  1))},
          {7, cue<T>("iconsDisappear", 1)},
          {8, stopHere()}}},
    };
    return rows;
}

} // namespace cw
