// The clips of level 5: Nuvi's room pose and the close-up's heroine with their animations, Mom, Granny
// and Rufo in his crib, the close-up itself and the crib, the curtain and the props that play when tapped.

#include "LevelClips.hpp"
#include "NurseryClipSteps.hpp"
#include "Step3_CradleweeBaby2.hpp"
#include "Step4_CradleweeBaby2.hpp"
#include "Step5_CradleweeBaby2.hpp"

#include "episode/clip/PoseRows.hpp"
#include "sound/catalogues/CradleweeBaby2Sounds.hpp"

namespace cw::cradleweebaby2 {

namespace {

using namespace clip;
using namespace nursery;
using L = Step5_CradleweeBaby2;
using S = CradleweeBaby2Sounds;

std::vector<ClipRow> poses() {
    const std::vector<int> rufos{S::SOUND_RUFOCRY, S::SOUND_RUFOLAUGH, S::SOUND_RUFOSOB, S::SOUND_SLEEPING};
    return {
        poseClip("Mc_NVstandingstep5_343",
                 {{{"1-7", "9-12", "17", "21", "23", "25-52", "55"}, heroineSounds(), true},
                  {{"4"}, allBut(heroineSounds(), S::SOUND_WATCH), true},
                  {{"5-6"}, allBut(heroineSounds(), S::SOUND_TENSED), true},
                  {{"7"}, allBut(heroineSounds(), S::SOUND_SOB), true},
                  {{"3", "31", "45-46", "50"}, allBut(heroineSounds(), S::SOUND_LAUGH), true},
                  {{"12", "17", "30"}, allBut(heroineSounds(), S::SOUND_CLAP), true}}),
        // The close-up's heroine: her laugh with the ball keeps its laugh, the ladder's rungs their sounds.
        poseClip("babyZoomNuvi", {{{"1-12"}, heroineSounds(), true},
                                  {{"7"}, allBut(heroineSounds(), S::SOUND_LAUGH), true},
                                  {{"10"}, allBut(heroineSounds(), S::SOUND_WATCH), true},
                                  {{"11"}, allBut(heroineSounds(), S::SOUND_TENSED), true},
                                  {{"12"}, allBut(heroineSounds(), S::SOUND_SOB), true}}),
        poseClip("Mc_rufocrib_439", {{{"1-7"}, rufos, true},
                                     {{"2"}, allBut(rufos, S::SOUND_RUFOCRY), true},
                                     {{"3", "7"}, allBut(rufos, S::SOUND_RUFOLAUGH), true},
                                     {{"4"}, allBut(rufos, S::SOUND_RUFOSOB), true},
                                     {{"5"}, allBut(rufos, S::SOUND_SLEEPING), true}}),
    };
}

std::vector<ClipRow> room() {
    return {
        {"NV_yehhh_401", {{17, {only<L>({stopSound(S::SOUND_YEAH), call(&L::checkActComplete)})}}}},
        {"NV_D01lookroom_404",
         {{5, {cue("talk")}},
          {6, {add(&L::talkCount)}},
          {37, {talkLoop(2)}},
          {40, {stop(), only<L>({holderTo("callmom")})}}}},
        {"NV_Normalmom_408",
         {{4, {cue("nuviMom")}},
          {27,
           {when<L>([](L& l) { return l.talkCount < 1; }, {cue("nuviMom")}),
            afterPasses(1, {stopSound(S::SOUND_NUVIMOM)}, "continuetalk")}},
          {30,
           {stop(), only<L>({stopSound(S::SOUND_NUVIMOM), cue("appear"), send("granny1", "come"),
                             send("mom", "come")})}}}},
        {"NV_thanku_387",
         {{4, {cue("thanks")}},
          {22, {talkRepeats(1)}},
          {23,
           {stop(), only<L>({hint("h_rufo", 480, 225), send("mom", "normalrufo"), holderTo("normal")})}}}},
        {"NV_lookrufo_352",
         {{17,
           {afterPasses(1, {stop(), cue("laugh"), send("granny1", "normal"), send("mom", "normal"),
                            send("nuvi1", "laugh")})}}}},
        // The finger snap of levels 3 and 5: each asks for its own next wish.
        {"NV_Normalcutkii_187",
         {{7, {cue("chutaki")}},
          {20,
           {stop(), only<L>({hint("h_close"), holderTo("normal")}),
            only<Step3_CradleweeBaby2>({hint("h_sit"), holderTo("normal")})}}},
         2,
         isA<Step3_CradleweeBaby2, Step5_CradleweeBaby2>},
        {"NV_Normalstep5wowlight_346",
         {{17, {stopSound(S::SOUND_WOW)}}, {25, {stop(), only<L>({cue("hurray"), holderTo("hurry")})}}}},
        // Also in the shop, where its first frame dresses Nuvi.
        {"NVhurry_172",
         {{1, {only<Step4_CradleweeBaby2>({call(&L::setDressVisibility)})}},
          {9, {only<L>({afterPasses(3, {stop(), holderTo("lookingawesome")})})}}},
         2,
         isA<Step4_CradleweeBaby2, Step5_CradleweeBaby2>},
        {"NV_D01awesomedailogcopy_351",
         {{5, {sendPlaying("dailog", 2)}},
          {8, {cue("awesome")}},
          {36, {talkLoop(1)}},
          {37, {send("dailog", "blank")}},
          {39,
           {stop(),
            only<L>({send("mom", "laugh"), send("granny1", "happy"), cue("laugh"), cue("rufoLaugh"),
                     cue("momLaugh"), cue("grannyLaugh"), send("crib.crib", "laugh"), holderTo("happy")})}}}},
        // The ending reached by thanking Mom instead: everyone laughs and Nuvi wins.
        {"NV_thankuMOM_388",
         {{4, {cue("thanks")}},
          {23, {talkRepeats(1)}},
          {26,
           {stop(), only<L>({cue("laugh"), cue("rufoLaugh"), cue("grannyLaugh"), cue("momLaugh"),
                             send("granny1", "happy"), send("mom", "happy"), send("crib.crib", "laugh"),
                             holderTo("happy")})}}}},
    };
}

// Two side stories of the room that its wishes never start: the snake toy that makes Rufo cry, and the
// phone call; and two bag poses of no step.
std::vector<ClipRow> sideStories() {
    const auto bag = [](const char* symbol, bool reports) {
        Steps end{stop()};
        if (reports) end.push_back(call(&L::checkActComplete));
        return ClipRow{symbol, {{17, {afterPasses(2, std::move(end))}}}};
    };
    return {
        {"NV_toyplay_392",
         {{1, {show("crib", false)}},
          {15,
           {stop(),
            afterPasses(2, {show("crib"), send("crib.snake", 1), cue("rufoCry"), send("crib.crib", "cry"),
                            send("granny1", "tense"), send("mom", "tense"), holderTo("sad")})}}}},
        {"NV_tensebagsad_349",
         {{19,
           {afterPasses(2,
                        {stop(), send("granny1", "normal"), send("mom", "normal"), holderTo("normal")})}}}},
        {"NV_mopress_373",
         {{7, {cue("keyPress")}}, {15, {stop(), only<L>({cue("conversePopup"), holderTo("call")})}}}},
        {"NV_mocall_376",
         {{6, {cue("talk")}},
          {41, {talkLoop(2)}},
          {69, {afterPasses(2, {cue("conversePopup")}, "ok")}},
          {76, {stop(), only<L>({hint("h_mobile1"), holderTo("Expnormalmobile")})}}}},
        bag("NV_Normalbagcopy3_136", false),
        bag("NV_Normalbagcopy4_192", true),
    };
}

// A talk of Mom's that Nuvi answers with her thanks, which ends the level (no pose of the room's story
// shows it).
ClipRow momThanked(const char* symbol, int test, int end, const char* then) {
    return {symbol, {{test, {talkRepeats(2)}}, {end, {stop(), send("nuvi1", "tymom"), send("mom", then)}}}};
}

std::vector<ClipRow> family() {
    return {
        {"momincopy3_435",
         {{8, {stopSound(S::SOUND_APPEAR)}},
          {20, {stop(), send("granny1", "lookmom"), send("nuvi1", "look granny"), send("mom", "nice")}}}},
        {"Mom_D2copy_427",
         {{22, {talkRepeats(1)}},
          {23, {stop(), send("nuvi1", "thanku"), send("granny1", "normal"), send("mom", "looknuvi")}}}},
        momThanked("Mom_D2copy2_429", 27, 30, "normal"),
        momThanked("Mom_Ddddd_430", 32, 35, "looknuvi"),
        {"Mom_normalwowlightcopy_415", {{17, {stop(), holderTo("normal")}}}},
        {"Mc_Gmnormalwowlightcopy_452", {{20, {stop(), holderTo("normal")}}}},
        {"Mc_lookwallcopy_457", {{8, {stop(), holderTo("normal")}}}}, // a look, whoever holds it
        {"bro_sidebabylaughingnewnappycopy_443",
         {{9, {afterPasses(2, {stop(), stopSound(S::SOUND_RUFOLAUGH), holderTo("normal")})}}}},
    };
}

// The close-up's heroine puts an item into the crib, which she hides meanwhile.
Step cribShown(bool shown) {
    return show("zoomCrib.crib", shown);
}

// The ball and the toy drawn in Nuvi's hands start hidden, in any level.
Step ownToys() {
    return all({childShown("ball", false), childShown("toy", false)});
}

std::vector<ClipRow> closeUp() {
    const auto sheet = [](const char* symbol, int end, const char* next, const char* cribLabel) {
        return ClipRow{symbol,
                       {{1, {cribShown(false)}},
                        {end,
                         {stop(), only<L>({hint(next), cribShown(true), send("zoomCrib.crib", cribLabel),
                                           holderTo("normal")})}}}};
    };
    const auto toyDropped = [](L& l) { return l.toyDrop; };
    const auto ballDropped = [](L& l) { return l.ballDrop; };
    return {
        sheet("NV_bedput_353", 16, "h_sheet2", "sheet1"),
        sheet("NV_bedput1_363", 14, "h_sheet3", "sheet2"),
        sheet("NV_bedput2_364", 12, "h_sheet4", "sheet3"),
        {"NV_bedput1ball_366",
         {{1, {ownToys(), when<L>(toyDropped, {childShown("toy")}), cribShown(false)}},
          {7, {childShown("ball")}},
          {12,
           {stop(), only<L>({cribShown(true), when<L>(toyDropped, {send("zoomCrib.crib.toy", 1)}),
                             send("zoomCrib.crib.ball", 1), cue("laugh"), holderTo("laugh_ball")})}}}},
        {"NV_bedput2toy_372",
         {{1, {ownToys(), when<L>(ballDropped, {childShown("ball")}), cribShown(false)}},
          {7, {childShown("toy")}},
          {13,
           {stop(),
            only<L>({send("zoomCrib.crib.toy", 1), cribShown(true),
                     when<L>(ballDropped, {send("zoomCrib.crib.ball", 1)}), cue("wow"), holderTo("wow")})}}}},
        {"NV_bedput1snake_371",
         {{1, {cribShown(false)}},
          {12, {stop(), send("zoomCrib.crib.snake", 1), cribShown(true), call(&L::checkComplete)}}}},
        {"NV_Laughinzoomcrib_403", {{7, {afterPasses(4, {stop(), call(&L::checkComplete)})}}}},
    };
}

// The clip stops on `frame` while it still stands in its holder (the story given back may take it off).
Step holdsIfPlaced(int frame) {
    return [frame](Clip& c) {
        if (c.parent()) c.gotoAndStop(frame);
    };
}

// The close-up: zooms in to wait on "activity", zooms out on the level's word and gives the story back.
ClipRow zoomCrib() {
    return {"Mc_zoomcrib_469",
            {{1, {stop()}},
             {9, {stop(), call(&L::closeUpOpened)}},
             {10, {childTo("crib.ball", 1), childTo("crib.toy", 1), call(&L::roomClearedForTheCloseUp)}},
             {18, {call(&L::closeUpClosed), holdsIfPlaced(19)}}},
            1};
}

std::vector<ClipRow> props() {
    return {
        zoomCrib(),
        {"mc_crib_438",
         {{1, {stop()}}, {10, {stop(), childTo("ball", "blank"), childTo("toy", "blank")}}},
         2,
         nullptr,
         1},
        {"curtinclose_338",
         {{1, {stop(), childInput(false)}}, {16, {stop(), hint("h_moonlamp1"), send("darkshade", 1)}}},
         1},
        // The room's ball and toy shelf stand on the level, the close-up's football one level deeper.
        repeating("sballcopy_327", 19, &L::talkCount, 3, 3),
        repeating("toytbl_337", 14, &L::shakeCount, 2, 3),
        repeating("shelfanim_472", 30, &L::shakeCount, 2),
    };
}

} // namespace

const std::vector<ClipRow>& level5Clips() {
    static const std::vector<ClipRow> rows = serving(
        2, isA<Step5_CradleweeBaby2>, joined({poses(), room(), sideStories(), family(), closeUp(), props()}),
        {{"Mc_NVstandingstep5_343", 1},
         {"NV_bedput1_363", 3},
         {"NV_bedput2_364", 3},
         {"NV_bedput_353", 3},
         {"shelfanim_472", 3},
         {"bro_sidebabylaughingnewnappycopy_443", 3},
         {"NV_bedput1ball_366", 3},
         {"NV_bedput2toy_372", 3},
         {"NV_bedput1snake_371", 3},
         {"NV_Laughinzoomcrib_403", 3}});
    return rows;
}

} // namespace cw::cradleweebaby2
