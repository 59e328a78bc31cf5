// The animation clips of level 4: Nuvi's talks and her six faces, the text popup, the box and the strip
// popup of the face strip, and the rocking crib. The holders' clips (popups, box, crib) act on the level
// only where their parent's parent is the level; Nuvi's clips reach it two parents up as well.

#include "OutingClipTables.hpp"
#include "Step4_Kinouting.hpp"

#include "sound/catalogues/KinoutingSounds.hpp"

namespace cw::kinouting {

using namespace clip;
namespace {

using L = Step4_Kinouting;
using S = KinoutingSounds;

// A face part that repeats until its count: on the last pass Rufo's reaction starts; the counter goes
// back to 0 and the clip plays on into its idle loop.
clip::Step facePasses(int limit, int stopSoundId = -1) {
    return with<L>([limit, stopSoundId](L& l, Clip& c) {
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
ClipRow face(const char* symbol, int cueFrame, const char* word, int countFrame, int passes, int idleEnd,
             int closing, int stopSoundId = -1) {
    return {symbol,
            {{cueFrame, {cue(word)}},
             {countFrame, {passes > 1 ? facePasses(passes, stopSoundId) : call(&L::expDone)}},
             {idleEnd, {playFrom("fr_loop1")}},
             {closing, {stop(), call(&L::decideNext)}}}};
}

} // namespace

const std::vector<ClipRow>& level4Clips() {
    static const std::vector<ClipRow> rows{
        // Nuvi's talks.
        {"Baby_3_4_Step04_Talk_TO_User_518",
         {{6, {cue("boo")}}, {24, {cue("stopTalk")}}, {27, {stop(), call(&L::diag1Done)}}}},
        {"Baby_3_4_Step04_Thnku_529",
         {{5, {cue("thank")}}, {40, {cue("stopTalk")}}, {44, {stop(), holderTo("diag3Anim")}}}},
        {"Baby_3_4_Step04_say_530",
         {{7, {cue("koty")}}, {31, {cue("stopTalk")}}, {34, {stop(), call(&L::endLevel)}}}},

        // Nuvi's faces.
        face("Baby_3_4_Step04_531", 3, "tease", 11, 3, 25, 26),
        face("Baby_3_4_Step04_Angry_528", 8, "angry", 12, 2, 17, 27),
        face("Baby_3_4_Step04_Happy_02_526", 6, "tease", 17, 1, 23, 30),
        face("Baby_3_4_Step04_Happy_525", 10, "laugh1", 16, 2, 22, 30, S::SOUND_LAUGH1),
        face("Baby_3_4_Step04_Wid_Book_522", 10, "tense", 17, 2, 30, 38),
        face("Baby_3_4_Step04_bLINK_535", 13, "funny", 23, 1, 31, 43),

        // The popups of the turn.
        {"Mc_Pop_Up_Step04_579",
         {{7, {stop(), with<L>([](L& l, Clip&) { l.textPopupReads.start(); })}},
          {15, {stop(), call(&L::popUpDone)}}}},
        {"mc_popup_559", {{1, {stop()}}, {2, {cue("bAppear")}}, {11, {stop(), holderStep(1)}}}},
        {"mc_wxpreesiinschartpopup_562",
         {{1, {cue("sAppear")}},
          {7, {with<L>(&L::stripShows)}},
          {8, {with<L>(&L::stripReady)}},
          {53, {with<L>(&L::stripTurn)}},
          {58, {stop(), call(&L::optMcGone)}}}},

        // The ending.
        {"crib_rocking_Crib_557",
         {{1, {cue("crib")}},
          {15,
           {stopSound(S::SOUND_SEASAW),
            countFrom(&L::loopCntM, 3, {stop(), zero(&L::loopCntM), call(&L::saeNext)})}}}},
    };
    static const std::vector<ClipRow> served = serving(2, isA<Step4_Kinouting>, rows);
    return served;
}

} // namespace cw::kinouting
