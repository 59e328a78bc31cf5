// The animation clips of level 2: Nuvi's poses at her table and in the play area, Rufo's, and the
// props of the plane, the gift and the plays. A pose reaches the level two parents up (pose, figure,
// level); rufo1's crawl is the figure itself, the xylophone's lights sit three parents down.

#include "OutingClipTables.hpp"
#include "Step2_Kinouting.hpp"

#include "sound/SoundController.hpp"
#include "sound/catalogues/KinoutingSounds.hpp"

#include "runtime/Event.hpp"

namespace cw {
namespace {

using L = Step2_Kinouting;
using S = KinoutingSounds;

// The press clips show the new plane part on the frame given by the sheet in hand.
FrameDo showPart() {
    return withLevel<L>(2, [](L& l, ScriptedClip&) {
        auto& part = l.mc("planePart");
        part.visible = true;
        part.gotoAndStop(l.partCnt);
    });
}

// The cloud of soap bubbles: a tap on a bubble whose pop has not started pops it.
FrameDo listenForPops() {
    return [](ScriptedClip& cloud) {
        if (cloud.hasEventListener(rt::EventType::MOUSE_DOWN)) return;
        cloud.addEventListener(rt::EventType::MOUSE_DOWN, [&cloud](rt::Event& event) {
            auto* target = dynamic_cast<rt::DisplayObject*>(event.target());
            if (!target || target->parent() != &cloud || target->name.rfind("bub", 0) != 0) return;
            auto* pop = cloud.find(target->name + ".mc");
            auto* popClip = pop ? pop->asMovieClip() : nullptr;
            if (!popClip || popClip->currentFrame() != 1) return;
            popClip->gotoAndPlay(2);
            cloud.playSound(S::SOUND_BUBBLES);
        });
    };
}

const std::vector<ClipScript> rows{
    // Nuvi at her table.
    {"bodyBaby_Talk_To_User_274",
     {{7, cueAt<L>(2, "talk")},
      {57, cueAt<L>(2, "stopTalk")},
      {60, stopThen(callAt<L>(2, &L::surpriseDiagDone))}}},
    {"bodyBaby_Wid_Plane_Part_275",
     {{9, cueAt<L>(2, "piece")}, {15, showPart()}, {26, stopThen(callAt<L>(2, &L::pressDone))}}},
    {"bodyBaby_Wid_Plane_Part_04_280",
     {{10, cueAt<L>(2, "piece")}, {16, showPart()}, {27, stopThen(callAt<L>(2, &L::pressDone))}}},
    {"bodyBaby_Wid_Plane_Part_05_281",
     {{7, cueAt<L>(2, "piece")}, {12, showPart()}, {25, stopThen(callAt<L>(2, &L::pressDone))}}},
    {"bodyBabynormal1copy2_261", {{11, stopThen(callAt<L>(2, &L::lookSheetDone))}}},
    {"giftbox_Open_Animation_284",
     {{1, stopHere()}, {4, cueAt<L>(2, "gift")}, {32, stopThen(callAt<L>(2, &L::boxOpened))}}},
    {"MC_Open_Box2_291", {{10, stopThen(callAt<L>(2, &L::giftDroped))}}},
    {"fronttable_277", {{1, inputFlags(true, true)}}},

    // Nuvi's call and Rufo's crawl.
    {"Baby_3_4_Step02_Talk_TO_User_317",
     {{6, cueAt<L>(2, "hey")},
      {52, cueAt<L>(2, "stopTalk")},
      {55, stopThen(callAt<L>(2, &L::rufoDiagDone))}}},
    {"crawlani_302", {{1, stopHere()}, {22, stopThen(callAt<L>(1, &L::crawlDone))}}},

    // The plays.
    {"mc_seasaw_247",
     {{1, cueAt<L>(2, "seaSaw")},
      {15,
       steps({stopSound(S::SOUND_SEASAW), countTo<L>(2, &L::loopCntH, 5, [](L& l) { l.seaSawDone(); })})}}},
    {"Baby_3_4_Step02_Wid_bubble_318",
     {{4, withLevel<L>(2,
                       [](L& l, ScriptedClip&) {
                           l.mc("rufo2").gotoAndStop("bubbleAnim");
                           l.mc("bubbleMc").gotoAndStop(2);
                       })},
      {43, countTo<L>(
               2, &L::loopCntH, 3, [](L& l) { l.bubbleDone(); }, "fr_loop")}}},
    {"rufo_Blash_Bubble_332", {{27, cueAt<L>(2, "bubble")}, {39, stopThen(holderTo("lookNuvi"))}}},
    {"Mc_All_Babuule_345",
     {{1, listenForPops()},
      {2, cueAt<L>(2, "bubbles")},
      {39,
       [](ScriptedClip& c) {
           if (auto* holder = c.ancestorClip(1)) holder->gotoAndStop(1);
       }}}},
    {"mc_bubble__Up_Dwn_346", {{1, inputFlags(true, false)}}},
    {"fghgfdd_252", {{14, countTo<L>(2, &L::loopCntH, 4, [](L& l) { l.carDone(); })}}},
    {"mc_slatecopy2_360", {{1, steps({stopHere(), inputFlags(true, false)})}}},
    {"fghgf_368", {{1, stopHere()}, {5, callAt<L>(3, &L::decideMcToPlay)}}},
    {"ggd_372", {{1, stopHere()}, {6, callAt<L>(3, &L::decideMcToPlay)}}},

    // The gift and the plane.
    {"Baby_3_4_Step02_Talk_TO_Rufo_320",
     {{7, cueAt<L>(2, "talk")},
      {47, cueAt<L>(2, "stopTalk")},
      {50, stopThen(callAt<L>(2, &L::surpriseDone))}}},
    {"rufo_Look_at_Box_339", {{11, stopThen(steps({callAt<L>(2, &L::openRufoBubble), holderTo("normal")}))}}},
    {"rufo_throw_Plane_336",
     {{3, cueAt<L>(2, "plane")},
      {12, sendAt<L>(2, "nuvi2", "lookPlane")},
      {31, withLevel<L>(2, [](L& l, ScriptedClip&) { l.mc("plane1").gotoAndStop(2); })},
      {37, stopHere()}}},
    {"MC_Plane_Drop_Air_342", {{16, stopThen(callAt<L>(2, &L::planeDone))}}},
    {"Baby_3_4_Step02_Look_at_Plan_328",
     {{11, countTo<L>(2, &L::loopCntH, 2, [](L& l) { l.mc("nuvi2").gotoAndStop("normal"); })}}},

    // Props of the scene the level does not address.
    {"gggyy_321", {{5, stopThen(holderStep(1))}}},
    {"MC_D_333", {{1, steps({stopHere(), inputFlags(true, false)})}, {6, stopHere()}}},
};

} // namespace

const std::vector<ClipScript>& level2Clips() {
    return rows;
}

} // namespace cw
