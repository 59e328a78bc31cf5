// The animation clips of level 4: Nuvi's talks and her six faces, the text popup, the box and the strip
// popup of the face strip, and the rocking crib. The holders' clips (popups, box, crib) act on the level
// only where their parent's parent is the level; Nuvi's clips reach it two parents up as well.

#include "OutingClipTables.hpp"
#include "Step4_Kinouting.hpp"

#include "sound/catalogues/KinoutingSounds.hpp"

namespace cw {
namespace {

using L = Step4_Kinouting;
using S = KinoutingSounds;

// A face part that repeats until its count: on the last pass Rufo's reaction starts; the counter goes
// back to 0 and the clip plays on into its idle loop.
FrameDo facePasses(int limit, int stopSoundId = -1) {
    return withLevel<L>(2, [limit, stopSoundId](L& l, ScriptedClip& c) {
        if (++l.loopCntH < limit) {
            c.gotoAndPlay("fr_loop");
            return;
        }
        l.loopCntH = 0;
        if (stopSoundId >= 0) c.stopSound(stopSoundId);
        l.expDone();
    });
}

// One face clip: its face cue, its passes, its idle loop and its closing frame.
ClipScript face(const char* symbol, int cueFrame, const char* cue, int countFrame, int passes, int idleEnd,
                int closing, int stopSoundId = -1) {
    return {symbol,
            {{cueFrame, cueAt<L>(2, cue)},
             {countFrame, passes > 1 ? facePasses(passes, stopSoundId) : callAt<L>(2, &L::expDone)},
             {idleEnd, playFrom("fr_loop1")},
             {closing, stopThen(callAt<L>(2, &L::decideNext))}}};
}

// The strip popup's last spinning frame: the tutorial turn stops on its first pass (face "fr_2").
FrameDo stripTurn() {
    return withLevel<L>(2, [](L& l, ScriptedClip& c) {
        if (!l.isTutorial) {
            c.gotoAndPlay("fr_loop");
            return;
        }
        if (++l.loopCntM != 1) {
            c.gotoAndPlay("fr_loop");
            return;
        }
        c.stop();
        c.child("arrowMc").visible = true;
        l.loopCntM = 0;
        l.isCan3.start();
        l.mc("tutorialMc").gotoAndStop(3);
    });
}

const std::vector<ClipScript> rows{
    // Nuvi's talks.
    {"Baby_3_4_Step04_Talk_TO_User_518",
     {{6, cueAt<L>(2, "boo")}, {24, cueAt<L>(2, "stopTalk")}, {27, stopThen(callAt<L>(2, &L::diag1Done))}}},
    {"Baby_3_4_Step04_Thnku_529",
     {{5, cueAt<L>(2, "thank")}, {40, cueAt<L>(2, "stopTalk")}, {44, stopThen(holderTo("diag3Anim"))}}},
    {"Baby_3_4_Step04_say_530",
     {{7, cueAt<L>(2, "koty")}, {31, cueAt<L>(2, "stopTalk")}, {34, stopThen(callAt<L>(2, &L::endLevel))}}},

    // Nuvi's faces.
    face("Baby_3_4_Step04_531", 3, "tease", 11, 3, 25, 26),
    face("Baby_3_4_Step04_Angry_528", 8, "angry", 12, 2, 17, 27),
    face("Baby_3_4_Step04_Happy_02_526", 6, "tease", 17, 1, 23, 30),
    face("Baby_3_4_Step04_Happy_525", 10, "laugh1", 16, 2, 22, 30, S::SOUND_LAUGH1),
    face("Baby_3_4_Step04_Wid_Book_522", 10, "tense", 17, 2, 30, 38),
    face("Baby_3_4_Step04_bLINK_535", 13, "funny", 23, 1, 31, 43),

    // The popups of the turn.
    {"Mc_Pop_Up_Step04_579",
     {{7, stopThen(withLevel<L>(2, [](L& l, ScriptedClip&) { l.isText.start(); }))},
      {15, stopThen(callAt<L>(2, &L::popUpDone))}}},
    {"mc_popup_559", {{1, stopHere()}, {2, cueAt<L>(2, "bAppear")}, {11, stopThen(holderStep(1))}}},
    {"mc_wxpreesiinschartpopup_562",
     {{1, cueAt<L>(2, "sAppear")},
      {7, withLevel<L>(2,
                       [](L& l, ScriptedClip& c) {
                           if (l.isTutorial) c.stop();
                           l.setThings();
                       })},
      {8, withLevel<L>(2,
                       [](L& l, ScriptedClip& c) {
                           c.mc("smileMc").gotoAndStop(l.asker("M").nextAction);
                           if (l.isTutorial) c.child("arrowMc").visible = false;
                       })},
      {53, stripTurn()},
      {58, stopThen(callAt<L>(2, &L::optMcGone))}}},

    // The ending.
    {"crib_rocking_Crib_557",
     {{1, cueAt<L>(2, "crib")},
      {15, steps({stopSound(S::SOUND_SEASAW), countTo<L>(2, &L::loopCntM, 3, [](L& l) { l.saeNext(); })})}}},
};

} // namespace

const std::vector<ClipScript>& level4Clips() {
    return rows;
}

} // namespace cw
