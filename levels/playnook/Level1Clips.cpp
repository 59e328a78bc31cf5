// The clips of level 1, the garden: the characters' poses with the mood sounds each keeps, the story's
// one-shots, the zoom with its ball game, and the props.

#include "PlaynookClips.hpp"
#include "Step1_Playnook.hpp"

#include "sound/catalogues/PlaynookSounds.hpp"

namespace cw::playnook {

namespace {

using namespace clip;

using L = Step1_Playnook;
using S = PlaynookSounds;

const std::vector<int> HEROINE{S::SOUND_WATCH, S::SOUND_TENSED, S::SOUND_SOB, S::SOUND_CLAP, S::SOUND_LAUGH};
const std::vector<int> ZOOMED{S::SOUND_WATCH, S::SOUND_TENSED, S::SOUND_SOB,
                              S::SOUND_CLAP,  S::SOUND_LAUGH,  S::SOUND_NO};
const std::vector<int> RUFO{S::SOUND_MTENSE, S::SOUND_MSOB, S::SOUND_MCRY, S::SOUND_MCLAP, S::SOUND_MLAUGH};
const std::vector<int> SWING{S::SOUND_MTENSE, S::SOUND_MSOB,   S::SOUND_MCRY,
                             S::SOUND_MCLAP,  S::SOUND_MLAUGH, S::SOUND_SWING};

void poses(ClipShelf& shelf) {
    const std::vector<PoseRow> heroine{
        {{"normal"}, HEROINE, true},
        {{"laugh", "happy"}, allBut(HEROINE, S::SOUND_LAUGH)},
        {{"watch"}, allBut(HEROINE, S::SOUND_WATCH)},
        {{"tense"}, allBut(HEROINE, S::SOUND_TENSED)},
        {{"sobbing"}, allBut(HEROINE, S::SOUND_SOB)},
        {{"clap"}, allBut(HEROINE, S::SOUND_CLAP)},
        {{"fingerclap", "hurray", "launchball", "thumbsup", "catchtalk", "lookmom", "sayno", "sadface",
          "sure"},
         HEROINE},
    };
    addPoseClip(shelf, "Mc_Babystanding3_4_01_182", heroine);
    addPoseClip(shelf, "Mc_Babystanding3_4_Rcopy2_230", heroine);
    addPoseClip(shelf, "Mc_Babystanding3_4_Rcopy4_278",
                {{{"normal"}, ZOOMED, true},
                 {{"watch"}, allBut(ZOOMED, S::SOUND_WATCH)},
                 {{"tense"}, allBut(ZOOMED, S::SOUND_TENSED)},
                 {{"sobbing"}, allBut(ZOOMED, S::SOUND_SOB)},
                 {{"sayno"}, allBut(ZOOMED, S::SOUND_NO)},
                 {{"talk", "lookball", "thumbsup"}, ZOOMED}});
    addPoseClip(shelf, "bro_side_baby_253",
                {{{"normalrufo"}, RUFO, true},
                 {{"tenserufo"}, allBut(RUFO, S::SOUND_MTENSE)},
                 {{"sobbingrufo"}, allBut(RUFO, S::SOUND_MSOB)},
                 {{"cryrufo"}, allBut(RUFO, S::SOUND_MCRY)},
                 {{"balllaugh"}, allBut(RUFO, S::SOUND_MLAUGH)},
                 {{"blank", "catchball", "lookmom", "playball"}, RUFO}});
    // The empty swing is silent; on the swing Rufo's claps and the swing's creak run on.
    addPoseClip(shelf, "swingani_147",
                {{{"blank"}, {S::SOUND_SWING}, true},
                 {{"swing"}, {S::SOUND_MTENSE, S::SOUND_MSOB, S::SOUND_MCRY, S::SOUND_MLAUGH}},
                 {{"clap"}, {S::SOUND_MTENSE, S::SOUND_MSOB, S::SOUND_MCRY, S::SOUND_MLAUGH, S::SOUND_SWING}},
                 {{"looknuvi", "normalrufo"}, SWING},
                 {{"tenserufo"}, allBut(SWING, S::SOUND_MTENSE)},
                 {{"sobbingrufo"}, allBut(SWING, S::SOUND_MSOB)},
                 {{"cryrufo"}, allBut(SWING, S::SOUND_MCRY)}});
}

// The story between the served wishes; each one-shot finds the level two parents up (holder, level).
void story(ClipShelf& shelf) {
    // Rufo's swinging: one creak a pass, without end.
    shelf.add({"gggrani_157", {{10, {cue("swing")}}, {39, {stopSound(S::SOUND_SWING)}}}});

    shelf.add(
        {"bodyBaby3_4laugh_185",
         {{1, {add(&L::laughCount)}},
          {11,
           {ifCount(&L::laughCount, 2, {zero(&L::laughCount), call(&L::askForPipPop)}, {playFrom(1)})}}}});
    shelf.add({"bodyBaby3_42fingerclappingcopy_214",
               {{8, {cue("chutaki")}}, {15, {stop(), call(&L::fingerClapDone)}}}});
    shelf.add({"bodyBaby3_4yeecopy_212", {{5, {cue("hurray")}}, {20, {stop(), call(&L::hurrayDone)}}}});

    // The throw to Rufo, his catch, and the laughter that brings the mother in.
    shelf.add({"bodyBaby3_4launchballcopy_239",
               {{14, {with<L>(&L::ballLaunched)}}, {23, {stop(), stopSound(S::SOUND_BALLPRESS)}}}});
    shelf.add(
        {"balla1copy_210",
         {{1, {stop()}}, {4, {with<L>([](L& l, Clip&) { l.send("rufo1", "catchball"); })}}, {7, {stop()}}},
         4});
    shelf.add({"rufocatch_257",
               {{1, {stop()}}, {8, {cue("ballcatch")}}, {15, {stop(), call(&L::rufoCaughtBall)}}}});
    shelf.add({"bodyBaby3_42thumbsup_241",
               {{18, {stop(), with<L>([](L& l, Clip&) { l.send("nuvi2", "catchtalk"); })}}}});
    shelf.add(
        {"bodyBaby3_4catchtalk_242",
         {{6, {cue("catch")}}, {26, {stopSound(S::SOUND_CATCH)}}, {31, {stop(), call(&L::catchTalkDone)}}}});
    shelf.add({"bodyBaby3_4laughcopy_234",
               {{1, {add(&L::laughCount)}},
                {11,
                 {stop(), ifCount(&L::laughCount, 3, {zero(&L::laughCount), call(&L::momComesIn)},
                                  {playFrom(1)})}}}});

    // The mother: she comes in, talks, the heroine refuses, the mother pampers her and asks to be tapped.
    shelf.add({"tyyhjhj_223", {{7, {stop(), call(&L::momInside)}}}});
    shelf.add({"talk1copy_226",
               {{10, {add(&L::talkCount)}},
                {38,
                 {ifCount(&L::talkCount, 2, {zero(&L::talkCount), stopSound(S::SOUND_TALK)},
                          {playFrom("continuetalk")})}},
                {47, {stop(), call(&L::momTalkDone)}}}});
    shelf.add(
        {"bodyBaby3_4no1_247",
         {{1, {add(&L::noCount)}},
          {13,
           {stop(), ifCount(&L::noCount, 2, {zero(&L::noCount), call(&L::refusalDone)}, {playFrom(1)})}}}});
    shelf.add({"mommovehand_227", {{21, {call(&L::momAsksForTap)}}}});

    // The gift talk: the stand-in art holds talk1_224, which leads through "sure" to the let's-play.
    shelf.add({"talk1copy2_228", {{44, {stop(), call(&L::giftTalkDone)}}}});
    shelf.add({"talk1_224",
               {{9, {add(&L::talkCount)}},
                {28, {ifCount(&L::talkCount, 2, {zero(&L::talkCount)}, {playFrom("continuetalk")})}},
                {36, {stop(), call(&L::talkLeadsToSure)}}}});
    shelf.add({"bodyBaby3_4Let_splay_249",
               {{6, {cue("hurray")}},
                {10, {add(&L::talkCount)}},
                {23,
                 {ifCount(&L::talkCount, 3, {zero(&L::talkCount), stopSound(S::SOUND_TALK)},
                          {playFrom("continuetalk")})}},
                {29, {stop(), call(&L::letsPlayDone)}}}});
    shelf.add(
        {"talk1yes_229",
         {{9, {cue("momyes")}}, {35, {stopSound(S::SOUND_MOMYES)}}, {40, {stop(), call(&L::momSaidYes)}}}});
}

// The zoomed ball game: the zoom in the level, the zoomed heroine's one-shots three parents up, the
// ball three (ball, launcher, zoom) and the basket's drop four.
void zoom(ClipShelf& shelf) {
    shelf.add({"popup_266",
               {{2, {call(&L::zoomOpening)}},
                {3, {stop(), call(&L::zoomOpened)}},
                {4, {call(&L::zoomGameReady)}},
                {5, {call(&L::zoomClosingRufo)}},
                {6, {call(&L::zoomClosingNuvi)}},
                {8, {stop(), call(&L::afterZoom)}}},
               1});

    shelf.add({"bodyBaby3_4normaltalk_282",
               {{6, {cue("talk")}},
                {11, {add(&L::talkCount)}},
                {31,
                 {ifCount(&L::talkCount, 2, {zero(&L::talkCount), stopSound(S::SOUND_TALK)},
                          {playFrom("continuetalk")})}},
                {37, {stop(), call(&L::zoomTalkDone)}}},
               3});
    shelf.add({"bodyBaby3_42thumbsupcopy_281",
               {{10, {cue("superb")}}, {23, {stop(), stopSound(S::SOUND_SUPERB), call(&L::ballHitCheered)}}},
               3});
    shelf.add({"bodyBaby3_4nocopy_284", {{11, {stop(), call(&L::ballMissed)}}}, 3});
    shelf.add({"balla1copy2_289", {{6, {stop(), call(&L::ballLanded)}}}, 3});
    shelf.add({"gfgfqw_275", {{22, {stop(), call(&L::ballDropped)}}}, 4});
    addSwingingTarget(shelf, "L1_basket", "inbasket", 260, 120);
}

void props(ClipShelf& shelf) {
    addWholeTarget(shelf, "pip_262");
    // The toy in its place is tapped as a whole; once taken only its parts could take taps.
    auto& toy = shelf.add("Picnpoptoy_215");
    toy.frames[1] = {stop(), input(true, false)};
    toy.frames[2] = {stop(), input(false, true)};
    addBubble(shelf, "hintnuviste01_295");
}

} // namespace

void registerLevel1Clips(ClipShelf& shelf) {
    shelf.serve(2, isA<L>,
                {{"Mc_Babystanding3_4_01_182", 1},
                 {"Mc_Babystanding3_4_Rcopy2_230", 1},
                 {"Picnpoptoy_215", 1},
                 {"bro_side_baby_253", 1},
                 {"swingani_147", 1}});
    poses(shelf);
    story(shelf);
    zoom(shelf);
    props(shelf);
}

} // namespace cw::playnook
