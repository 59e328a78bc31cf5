// The bedroom's clips: Rufo's toy, Mother's visits, Nuvi out of the bathroom, the bin, the powder and
// its heaps, the flower, the clothes flying into the tray, Rufo's nods, kicks and refusals, the bow,
// the watch, the perfume spray, Mother's praise and the thanks that end the level.

#include "Festoria_Step3.hpp"
#include "PartyClips.hpp"

namespace cw {

using B = Festoria_Step3;
using namespace partyclip;

namespace {

using Action = std::function<void(ScriptedClip&)>;
using Done = std::function<void(B&, ScriptedClip&)>;

Done moveAll(std::vector<std::pair<const char*, const char*>> moves) {
    return [moves](B& scene, ScriptedClip&) {
        for (const auto& [path, label] : moves)
            scene.go(path, label);
    };
}

// Plays `cue` when the counter, raised by one, becomes one of `when`.
Action countCue(int B::*counter, std::vector<int> when, const char* word) {
    return on<B>([=](B& scene, ScriptedClip&) {
        const int n = ++(scene.*counter);
        for (int w : when)
            if (n == w) scene.playEffects(word);
    });
}

} // namespace

const std::vector<ClipScript>& bedroomClips() {
    static const std::vector<ClipScript> rows = {
        // First visit: the toy, Mother's request, her way out.
        {"rufo_Playing_Wid_Toy_790",
         {{8, cue<B>("toy2")},
          {9, on<B>([](B& scene, ScriptedClip&) {
               if (++scene.loopCnt == 1) scene.laughNuvi10();
           })}}},
        {"momcomecopy_727",
         {{1, cue<B>("appear")},
          {4, stopThen(sceneTo<B>({{"nuvi1", "lookAtMom"}, {"mom1", "makeReady"}}))}}},
        {"Mom_nuvi_canyoumakeRufo__copy_728",
         {{9, cue<B>("canYouMakeRufoReady")},
          {63, stopThen(sceneTo<B>({{"nuvi1", "okMom"}, {"mom1", "lookAtNuvi"}}))}}},
        {"Babystnd3_4_Ok_755", {{10, cue<B>("ok")}, {25, stopAndCall(&B::momWannGo)}}},
        {"mom_Go_Out_Saide_729",
         {{2, cue<B>("appear")}, {6, stopThen([](ScriptedClip& clip) {
                                      call(&B::momGoOutDone)(clip);
                                      holderTo("blank")(clip);
                                  })}}},
        // Return visit: out of the bathroom, the used nappy in the bin.
        {"HGJ_814", {{2, cue<B>("appear")}, {5, stopAndCall(&B::nuviAskToPick)}}},
        {"hjkk_810", {{2, stopAndCall(&B::dust_binNappyDone)}}},
        // The powder: each sprinkle brings the box back to the pointer until three spots are served.
        {"Powder_drop2copy_793",
         {{5, on<B>(
                  [](B& scene, ScriptedClip&) {
                      if (scene.powderHitCntr < 3) return;
                      auto& box = scene.mc("powder");
                      box.visible = true;
                      box.mouseEnabled = false;
                  },
                  3)},
          {6, stopAndCall(&B::powderInDrag, 3)}}},
        {"powdreeeeecopy_651",
         {{1, [](ScriptedClip& clip) { clip.stop(); }}, {15, stopAndCall(&B::powderRubbingDone, 3)}}},
        {"Flowercopyw_819",
         {{1, [](ScriptedClip& clip) { clip.stop(); }},
          {21, cue<B>("flower", 1)},
          {32, stopThen(on<B>(
                   [](B& scene, ScriptedClip&) {
                       if (scene.nextActionH() == "fr_perfume") {
                           scene.goBaby("smell_perfume");
                           scene.goRufo("smell1");
                       } else {
                           scene.go("nuvi1", "smell");
                       }
                   },
                   1))}}},
        {"Babystnd3_4_Vaas_Geto_Aahe_Fulancha_756",
         {{5, cue<B>("smell")}, {15, stopThen(on<B>([](B& scene, ScriptedClip& clip) {
                                     const std::string label = clip.ancestorClip(1)->currentLabel();
                                     if (label == "smell") scene.powderDroppingDone();
                                     if (label == "smell_perfume") scene.perfumeDone();
                                 }))}}},
        // Dressing: the nods after the dress, the kicks after the shoes, the refused tie, the bow.
        {"fouttweeneffects_842", {{7, stopAndCall(&B::fourClocthMcDone, 1)}}},
        {"Babystnd3_4LDcopy_745",
         {{8, cue<B>("didYouLike")},
          {39, stopThen(sceneTo<B>({{"rufo1", "moveHead"}, {"nuvi1", "lookAtRufo"}}))}}},
        {"rufo_movehead_775",
         {{2, countCue(&B::loopCnt2, {1, 2}, "rufoPositive")},
          {9, stopThen(countPasses<B>(&B::loopCnt, 2, [](B& s, ScriptedClip&) { s.nuviAskForSocks(); }))}}},
        {"rufo_moveleg_776",
         {{2, countCue(&B::loopCntL, {1, 2}, "rufoNegative")},
          {9, on<B>([](B& scene, ScriptedClip& clip) {
               if (++scene.loopCnt == 4) scene.go("nuvi1", "thisIsGood");
               clip.gotoAndPlay(1); // he kicks until Nuvi asks for the tie
           })}}},
        {"Babystnd3_4LDcopy2_746", {{11, cue<B>("dontRemoveShoes")}, {49, stopAndCall(&B::nowTieActivity)}}},
        {"rufo_pullingtie_777",
         {{2, countCue(&B::loopCntD1, {1, 2}, "rufoNegative")},
          {9, on<B>([](B& scene, ScriptedClip& clip) {
               if (++scene.loopCnt == 2) {
                   scene.playEffects("shock");
                   scene.go("nuvi1", "shock");
               }
               clip.gotoAndPlay(1);
           })}}},
        {"Babystnd3_4shock_747", {{11, stopThen(countPasses<B>(&B::loopCnt1, 2, [](B& s, ScriptedClip&) {
                                       s.loopCnt1 = 0;
                                       s.go("nuvi1", "dontLike");
                                   }))}}},
        {"Babystnd3_4LDcopy3_750",
         {{8, cue<B>("wearTie")}, {38, stopThen(sceneTo<B>({{"rufo1", "sayNo"}, {"nuvi1", "lookAtRufo"}}))}}},
        {"rufo_no_779",
         {{2, countCue(&B::loopCnt3, {1}, "rufoNegative")},
          {8, stopThen(on<B>([](B& scene, ScriptedClip& clip) {
               if (scene.loopCnt2 >= 2) {
                   scene.loopCnt2 = 0;
                   scene.loopCnt = 0;
                   moveAll({{"nuvi1", "think"}, {"rufo1", "normal"}})(scene, clip);
               } else {
                   clip.gotoAndPlay(1);
               }
           }))}}},
        {"Babysitting3_4thinkcopl__copy_759",
         {{9, stopThen(countPasses<B>(&B::loopCnt, 2, [](B& s, ScriptedClip&) { s.nowKnotActivity(); }))}}},
        {"Babystnd3_4LDcopy4_751", {{8, cue<B>("likeBow")}, {38, stopAndCall(&B::bothLaugh)}}},
        // The watch, the perfume spray.
        {"rufo_normFSDG6_798",
         {{13, stopThen(on<B>([](B& scene, ScriptedClip& clip) {
               if (++scene.loopCnt >= 2) {
                   scene.loopCnt = 0;
                   clip.play();
               } else {
                   clip.gotoAndPlay("ani1");
               }
           }))},
          {19, stopAndCall(&B::nuviAskForPerfume)}}},
        {"Perfumespry_764",
         {{1, [](ScriptedClip& clip) { clip.stop(); }},
          {3, cue<B>("spray")},
          {7, stopThen(countPasses<B>(
                  &B::loopCnt, 2,
                  [](B& s, ScriptedClip& clip) {
                      s.loopCnt = 0;
                      clip.play();
                  },
                  2))},
          {12, stopAndCall(&B::bothLaugh2)}}},
        // Mother's praise and the thanks.
        {"Babystnd3_4_Look_aswmcopy_758", {{7, cue<B>("lookingSoCute")}, {36, stopAndCall(&B::momIsComing)}}},
        {"momcomecopy2___725",
         {{1, cue<B>("appear")},
          {3, stopThen(sceneTo<B>({{"nuvi1", "lookAtMom"}, {"rufo1", "lookAtMom"}, {"mom1", "wow"}}))}}},
        {"Mom_wow_721", {{22, stopThen(holderTo("niceJob"))}}},
        {"Mom_D2copy_722",
         {{9, cue<B>("DressedupRufo")},
          {44, stopThen(sceneTo<B>({{"nuvi1", "thankYou"}, {"rufo1", "lookAtNuvi"}, {"mom1", "lookAtNuvi"}}))}}},
        // The icon tray (the bedroom's side of it): shows its set, hands the clothes out of the cupboard
        // or asks for the shoes, and hides from "ani2", coming back while its second set is due.
        {"hintbox2_827",
         {{1, [](ScriptedClip& clip) {
               clip.stop();
               clip.mouseChildren = false;
           }},
          {2, on<B>(
                  [](B& scene, ScriptedClip&) {
                      scene.playEffects("iconsAppear");
                      if (!scene._secondTime) return;
                      for (int i = 1; i <= 3; ++i)
                          scene.mc("icons.icons2.icon" + std::to_string(i)).gotoAndStop(i + 3);
                  },
                  1)},
          {3, stopThen(on<B>(
                  [](B& scene, ScriptedClip&) {
                      if (scene._firstTime) scene.canObjectAppear = true;
                      if (scene._secondTime) scene.nuviAskForShoes();
                  },
                  1))},
          {5, cue<B>("iconsDisappear", 1)},
          {6, stopThen(on<B>(
                  [](B& scene, ScriptedClip& clip) {
                      if (scene._secondTime) clip.gotoAndPlay(2);
                  },
                  1))}}},
        {"Babystnd3_4LDcopy5_752",
         {{5, sceneTo<B>({{"rufo1", "lookAtNuvi"}})}, {9, cue<B>("thanku")}, {31, stopAndCall(&B::endTheLevel)}}},
    };
    return rows;
}

} // namespace cw
