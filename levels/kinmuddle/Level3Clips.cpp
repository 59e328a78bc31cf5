// Level 3's animation clips, frame by frame: Nuvi's block, banana, biscuit and paper poses, Rufo's
// crawls, tower-breaking and tearing, the nanny's poses, and the toy car, the caterpillar, the walking toy
// and the paper heaps.

#include "SharedClips.hpp"
#include "Step3_Kinmuddle.hpp"
#include "episode/clip/ClipSteps.hpp"

#include "sound/catalogues/KinmuddleSounds.hpp"

namespace cw::kinmuddle {

namespace {

using namespace clip;

using L = Step3_Kinmuddle;
using S = KinmuddleSounds;

// The biscuit offer: two rounds of give and take back before Nuvi grows angry.
clip::Step takeBack() {
    // Sends the pose's holder back to "give_biscuit". It fills both the branch below the count and
    // the one above it, so only a count of exactly 2 leaves the exchange. Traced from 0: the first
    // pass makes loopCntH 1 and the biscuit is offered again; the second makes it 2, the counter
    // goes back to 0 and tryBiscuit runs. The stop ahead of the count holds this clip still
    // whichever branch is taken. The zeroing matters because Nuvi's other poses count in the same
    // loopCntH and would otherwise start from 2.
    const Steps giveAgain{holderTo("give_biscuit")};
    return only<L>(
        {stop(), pass(&L::loopCntH, 2, {giveAgain, {zero(&L::loopCntH), call(&L::tryBiscuit)}, giveAgain})});
}

// The clip's own child of that name one frame on (the pieces it holds in its hand).
clip::Step ownChildOn(const char* name) {
    // The lambda keeps the pointer, not a copy of the text, so the name must outlive the clip
    // table; string literals, as used here, do. A child that is absent on the current frame, or
    // that is not a movie clip, is passed over without effect.
    return [name](Clip& c) {
        if (auto* own = c.getChildByName(name); own && own->asMovieClip()) own->asMovieClip()->nextFrame();
    };
}

// Nuvi's tearing: each pass one more heap of pieces, until the heap stands on its frame 4.
clip::Step tearPass(bool ends) {
    // One helper serves two frames of the same pose: frame 32 passes false and tears a piece,
    // frame 35 passes true and tests whether the tearing is finished. The tear therefore comes
    // before the test within each pass.
    if (!ends) return only<L>({call(&L::tearPiece), ownChildOn("paperB")});
    // The stop sits inside the condition because an unconditional one would end the tearing after
    // its first pass. While paper1 stands on any frame other than 4 nothing happens here and the
    // clip plays on towards another tear. On frame 4 the clip halts and the tearing sound is cut
    // before paperDone takes over.
    return when<L>([](L& l) { return l.frameOf("paper1") == 4; },
                   {stop(), stopSound(S::SOUND_TEAR), call(&L::paperDone)});
}

} // namespace

// The table is built on the first call and lives until the program ends, so callers may keep its
// address. Each row pairs a library symbol with the steps of the frames that act; frames not
// listed simply play.
const std::vector<ClipRow>& level3Clips() {
    // The 2 is how many parents up the level is looked for; a row's own trailing number, such as
    // the 1 of the caterpillar and the paper pieces, replaces it. Steps inside only, their stop
    // included, need the level's class, while a bare stop does not. Clips that stop on frame 1
    // wait there until something plays them. That is why the caterpillar loops from frame 39 to 2
    // and not to 1, where it would halt; once m_Dbook is next and rufo3 is shown, it goes to 103
    // instead.
    static const std::vector<ClipRow> rows = serving(
        2, isA<Step3_Kinmuddle>,
        {
            // Nuvi.
            {"baby3_4sitting_blocktoy1copy3_892", {{18, {stop(), call(&L::BtoyDone)}}}},
            {"baby3_4sitting_bskin_888", {{12, {stop(), holderTo("throw_skin")}}}},
            {"baby3_4sitting_bskinplace_890",
             {{6, {cue("throwSkin")}},
              {13, {only<L>({show("skin1")})}},
              {17, {only<L>({all({stop(), holderTo("normal")})})}}}},
            {"baby3_4sitting_bsket_think_L3_887",
             {{7, {countFrom(&L::loopCntH, 2, {stop(), zero(&L::loopCntH), call(&L::actionDoneH)})}}}},
            {"baby3_4sitting_bsketlookrufo3_L3_896",
             {{7,
               {only<L>(
                   {countFrom(&L::loopCntH, 2, {stop(), zero(&L::loopCntH), call(&L::actionDoneH)})})}}}},
            {"baby3_4sitting_bsketnormalmouthlickinganimatiom_897",
             {{14,
               {only<L>(
                   {countFrom(&L::loopCntH, 1, {stop(), zero(&L::loopCntH), call(&L::actionDoneH)})})}}}},
            {"baby3_4sitting_littlepush_885",
             {{5, {cue("talk")}},
              {25, {countFrom(&L::loopCntH, 2, {zero(&L::loopCntH)}, {playFrom("startAgian")})}},
              {27, {cue("stopTalk")}},
              {35, {stop(), zero(&L::loopCntH), call(&L::watUDone)}}}},
            {"baby3_4sitting_tongue_891",
             {{12,
               {count(&L::loopCntH, {{1, {call(&L::phoneRings)}}},
                      {stop(), zero(&L::loopCntH), call(&L::teaseDone)})}}}},
            {"baby3_4sitting_littlepushcopy_925", {{12, {only<L>({all({stop(), holderTo("take_back")})})}}}},
            {"baby3_4sitting_back_926", {{13, {takeBack()}}}},
            {"baby3_4sitting_littlepushcopy2_930", {{16, {stop(), call(&L::nuviTookBiscuit)}}}},
            {"baby3_4sitting_bsketnormalbiscopy_932", {{13, {stopSounds({S::SOUND_EAT}), cue("eat")}}}},
            {"baby3_4sitting_paper1_947", {{32, {tearPass(false)}}, {35, {tearPass(true)}}}},
            // Rufo.
            {"rufo_normalblock_907",
             {{5, {cue("mouthOpen")}},
              {6, {cue("cubeFall")}},
              {13, {stop(), stopSounds({S::SOUND_CUBEFALL, S::SOUND_MOUTHOPEN}), call(&L::BtoyBreaked)}}}},
            {"rufo_normalwbabybiscuitcopy_911", {{14, {stopSounds({S::SOUND_EAT}), cue("eat")}}}},
            {"rufo_magazinetear_976",
             {{1, {only<L>({all({stopSounds({S::SOUND_TEAR}), cue("tearPaper")})})}},
              {13,
               {when<L>([](L& l) { return l.shown("paper"); },
                        {with<L>([](L& l, Clip&) { l.mc("paper").nextFrame(); }), ownChildOn("paperM")})}},
              {18, {when<L>([](L& l) { return !l.shown("paper"); }, {call(&L::paperHeapShows)})}}}},
            {"crawlanicopy_921", {{1, {stop()}}, {21, {stop(), call(&L::crawl1Done)}}}},
            {"crawlanicopy6_944", {{1, {stop()}}, {20, {stop(), call(&L::reachedTable)}}}},
            {"crawlanicopy3_955", {{1, {stop()}}, {25, {stop(), call(&L::nearTank)}}}},
            {"babycrawlnormalcopy_753", {{13, {stop(), stopSounds({S::SOUND_NORMALM}), holderTo("crawl")}}}},
            {"crawlani_755", {{18, {stop(), cue("rufoEfforts")}}}},
            // The nanny.
            {"nanny_sit_normal_thinkonsofa_802",
             {{9,
               {countFrom(&L::loopCntN, 2,
                          {stop(), zero(&L::loopCntN),
                           all({stopSounds({S::SOUND_THINKN}), call(&L::actionDoneN)})})}}}},
            {"nanny_sit_Shockedface2_812",
             {{2, {cue("nannyShock")}},
              {25, {stop(), stopSounds({S::SOUND_SHOCKN}), call(&L::actionDoneN)}}}},
            {"nanny_side_babybiscuit_861", {{12, {stop(), call(&L::actionDoneN)}}}},
            {"sleptdown_865",
             {{9, {with<L>([](L& l, Clip&) { l.hide("skin1"); }), cue("nannyScream")}},
              {15, {stop(), stopSounds({S::SOUND_FALLN}), call(&L::nannyFall)}}}},
            {"bathroomcome_823", {{9, {stop(), call(&L::nannyOutofBath)}}}},
            {"nanny_side_shock_824", {{11, {stop(), call(&L::nanny3Shock)}}}},
            {"inbathroom_822", {{10, {stop(), call(&L::nannyInBath)}}}},
            {"nanny_side_Oh_No_982", {{40, {stop(), call(&L::actionDoneN)}}}},
            {"nanny_side_papercopy_988", {{10, {stop(), call(&L::paperDropped)}}}},
            {"nanny_side_No_989",
             {{19,
               {only<L>(
                   {countFrom(&L::loopCntN, 2, {stop(), zero(&L::loopCntN), call(&L::actionDoneN)})})}}}},
            {"ewer3_990", {{14, {stop(), call(&L::reachedSofa)}}}},
            // Props.
            {"caranimation_829",
             {{20,
               {when<L>([](L& l) { return l.nextAction() == "m_rufo5" && l.shown("rufo3"); },
                        {stop(), stopSound(S::SOUND_CAR), zero(&L::loopCntH), call(&L::carNuvi)})}}}},
            {"caterpillarstoyani_970",
             {{1, {stop()}},
              {39,
               {when<L>([](L& l) { return l.nextAction() == "m_Dbook" && l.shown("rufo3"); }, {goTo(103)},
                        {playFrom(2)})}}},
             1},
            {"toywalk_937",
             {{1, {stop()}},
              {2, {selfInput(false)}},
              {30, {selfInput(true), stop(), stopSound(S::SOUND_TELE)}}}},
            {"MC_paperpieces123_953", {{1, {stop(), childInput(false)}}}, 1},
        });
    return rows;
}

} // namespace cw::kinmuddle
