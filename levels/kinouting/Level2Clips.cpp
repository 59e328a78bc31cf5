// The animation clips of level 2: Nuvi's poses at her table and in the play area, Rufo's, and the
// props of the plane, the gift and the plays. A pose reaches the level two parents up (pose, figure,
// level); rufo1's crawl is the figure itself, the xylophone's lights sit three parents down.

#include "OutingClipTables.hpp"
#include "Step2_Kinouting.hpp"

#include "sound/SoundController.hpp"
#include "sound/catalogues/KinoutingSounds.hpp"

#include "runtime/Event.hpp"

namespace cw::kinouting {

using namespace clip;
namespace {

using L = Step2_Kinouting;
using S = KinoutingSounds;

// The press clips show the new plane part on the frame given by the sheet in hand.
clip::Step showPart() {
    return with<L>([](L& l, Clip&) {
        auto& part = l.mc("planePart");
        part.visible = true;
        part.gotoAndStop(l.partCnt);
    });
}

// The cloud of soap bubbles: a tap on a bubble whose pop has not started pops it.
clip::Step listenForPops() {
    return [](Clip& cloud) {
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

} // namespace

const std::vector<ClipRow>& level2Clips() {
    static const std::vector<ClipRow> rows{
        // Nuvi at her table.
        {"bodyBaby_Talk_To_User_274",
         {{7, {cue("talk")}}, {57, {cue("stopTalk")}}, {60, {stop(), call(&L::surpriseDiagDone)}}}},
        {"bodyBaby_Wid_Plane_Part_275",
         {{9, {cue("piece")}}, {15, {showPart()}}, {26, {stop(), call(&L::pressDone)}}}},
        {"bodyBaby_Wid_Plane_Part_04_280",
         {{10, {cue("piece")}}, {16, {showPart()}}, {27, {stop(), call(&L::pressDone)}}}},
        {"bodyBaby_Wid_Plane_Part_05_281",
         {{7, {cue("piece")}}, {12, {showPart()}}, {25, {stop(), call(&L::pressDone)}}}},
        {"bodyBabynormal1copy2_261", {{11, {stop(), call(&L::lookSheetDone)}}}},
        {"giftbox_Open_Animation_284",
         {{1, {stop()}}, {4, {cue("gift")}}, {32, {stop(), call(&L::boxOpened)}}}},
        {"MC_Open_Box2_291", {{10, {stop(), call(&L::giftDroped)}}}},
        {"fronttable_277", {{1, {input(true, true)}}}},

        // Nuvi's call and Rufo's crawl.
        {"Baby_3_4_Step02_Talk_TO_User_317",
         {{6, {cue("hey")}}, {52, {cue("stopTalk")}}, {55, {stop(), call(&L::rufoDiagDone)}}}},
        {"crawlani_302", {{1, {stop()}}, {22, {stop(), call(&L::crawlDone)}}}, 1},

        // The plays.
        {"mc_seasaw_247",
         {{1, {cue("seaSaw")}},
          {15,
           {stopSound(S::SOUND_SEASAW),
            countFrom(&L::loopCntH, 5, {stop(), zero(&L::loopCntH), call(&L::seaSawDone)})}}}},
        {"Baby_3_4_Step02_Wid_bubble_318",
         {{4, {call(&L::bubblesBlown)}},
          {43,
           {countFrom(&L::loopCntH, 3, {stop(), zero(&L::loopCntH), call(&L::bubbleDone)},
                      {playFrom("fr_loop")})}}}},
        {"rufo_Blash_Bubble_332", {{27, {cue("bubble")}}, {39, {stop(), holderTo("lookNuvi")}}}},
        {"Mc_All_Babuule_345", {{1, {listenForPops()}}, {2, {cue("bubbles")}}, {39, {holderTo(1)}}}},
        {"mc_bubble__Up_Dwn_346", {{1, {input(true, false)}}}},
        {"fghgfdd_252",
         {{14, {countFrom(&L::loopCntH, 4, {stop(), zero(&L::loopCntH), call(&L::carDone)})}}}},
        {"mc_slatecopy2_360", {{1, {stop(), input(true, false)}}}},
        {"fghgf_368", {{1, {stop()}}, {5, {call(&L::decideMcToPlay)}}}, 3},
        {"ggd_372", {{1, {stop()}}, {6, {call(&L::decideMcToPlay)}}}, 3},

        // The gift and the plane.
        {"Baby_3_4_Step02_Talk_TO_Rufo_320",
         {{7, {cue("talk")}}, {47, {cue("stopTalk")}}, {50, {stop(), call(&L::surpriseDone)}}}},
        {"rufo_Look_at_Box_339", {{11, {stop(), all({call(&L::openRufoBubble), holderTo("normal")})}}}},
        {"rufo_throw_Plane_336",
         {{3, {cue("plane")}},
          {12, {send("nuvi2", "lookPlane")}},
          {31, {with<L>([](L& l, Clip&) { l.mc("plane1").gotoAndStop(2); })}},
          {37, {stop()}}}},
        {"MC_Plane_Drop_Air_342", {{16, {stop(), call(&L::planeDone)}}}},
        {"Baby_3_4_Step02_Look_at_Plan_328",
         {{11, {countFrom(&L::loopCntH, 2, {stop(), zero(&L::loopCntH), send("nuvi2", "normal")})}}}},

        // Props of the scene the level does not address.
        {"gggyy_321", {{5, {stop(), holderStep(1)}}}},
        {"MC_D_333", {{1, {stop(), input(true, false)}}, {6, {stop()}}}},
    };
    static const std::vector<ClipRow> served = serving(2, isA<Step2_Kinouting>, rows);
    return served;
}

} // namespace cw::kinouting
