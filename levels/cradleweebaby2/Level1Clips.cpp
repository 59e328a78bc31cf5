// The clips of level 1: the two heroine poses and the crib with their one-shots, the bubble, the select
// button and its glow, the dark room. A one-shot's end stops it and moves its holder only in this level,
// as the rest of what it does.

#include "LevelClips.hpp"
#include "NurseryClipSteps.hpp"
#include "Step1_CradleweeBaby2.hpp"

#include "episode/clip/PoseRows.hpp"
#include "sound/catalogues/CradleweeBaby2Sounds.hpp"

namespace cw::cradleweebaby2 {

namespace {

using namespace clip;
using namespace nursery;
using L = Step1_CradleweeBaby2;
using S = CradleweeBaby2Sounds;

// An entry pairs frames with the sounds to silence there, and allBut() leaves out the one that
// belongs to the pose. Frame 2 of Mc_NVstanding1_578, for instance, stands only in the last entry:
// it silences SOB, TENSED and WATCH and lets LAUGH run. Frames in no entry, such as 13 of that
// clip or 6 of the crib, are given no sounds to silence.
std::vector<ClipRow> poses() {
    // Four sounds, not the five of heroineSounds(): CLAP is not silenced by this level's poses.
    const std::vector<int> nuvis{S::SOUND_SOB, S::SOUND_LAUGH, S::SOUND_TENSED, S::SOUND_WATCH};
    // SLEEPING is in this list but in no allBut(), so every crib frame listed below silences it.
    const std::vector<int> rufos{S::SOUND_RUFOCRY, S::SOUND_RUFOLAUGH, S::SOUND_RUFOSOB, S::SOUND_SLEEPING};
    return {
        poseClip("Mc_NVstanding1_578", {{{"1", "3-12", "14-19", "22-33"}, nuvis, true},
                                        {{"22"}, allBut(nuvis, S::SOUND_LAUGH), true},
                                        {{"3"}, allBut(nuvis, S::SOUND_WATCH), true},
                                        {{"4"}, allBut(nuvis, S::SOUND_TENSED), true},
                                        {{"5"}, allBut(nuvis, S::SOUND_SOB), true},
                                        {{"2"}, allBut(nuvis, S::SOUND_LAUGH)}}),
        poseClip("Mc_Babystndstep6L_484", {{{"1-18"}, nuvis, true},
                                           {{"3", "16"}, allBut(nuvis, S::SOUND_LAUGH), true},
                                           {{"4"}, allBut(nuvis, S::SOUND_WATCH), true},
                                           {{"5"}, allBut(nuvis, S::SOUND_TENSED), true},
                                           {{"6"}, allBut(nuvis, S::SOUND_SOB), true}}),
        poseClip("crib_02step4_554", {{{"1"}, rufos, true},
                                      {{"7-8", "10-12", "14-15"}, rufos},
                                      {{"2-4"}, allBut(rufos, S::SOUND_RUFOCRY)},
                                      {{"5", "13", "16"}, allBut(rufos, S::SOUND_RUFOLAUGH)},
                                      {{"9"}, allBut(rufos, S::SOUND_RUFOSOB)}}),
    };
}

// The chair heroine's one-shots (character `nuvi`).
std::vector<ClipRow> chair() {
    // In these rows the end steps finish with holderTo(), which moves the holder on to another
    // pose, so props, hints and level calls come before it. Many clips blank "openbook" on frame 1
    // and some put it back at the end: NV_Laughlookbook_593 returns it on frame 3,
    // NV_bookcolorapple_618 on "half" and NV_bookcolorapplecopy_619 on "apple". NV_bookside_613
    // then blanks it for good and shows "apple" on "book1" instead. The counted loops share the
    // level's talkCount, so two of them running at once would disturb each other's count.
    return {
        {"NV_bookpage_586", {{5, {cue("pageturn")}}, {13, {only<L>({holderTo("reading1")})}}}},
        {"NV_readingagain_592",
         {{1, {send("openbook", "blank"), cue("threeMonkey")}},
          {2, {add(&L::talkCount)}},
          {19,
           {afterPasses(1, {stop(), nuviWaitsAgain(), call(&L::wantsPageTurned), holderTo("normal")}, 2)}}}},
        {"NV_bookpagecopy_587", {{5, {cue("pageturn")}}, {13, {only<L>({stop(), holderTo("reading2")})}}}},
        {"NV_reading_590",
         {{1, {send("openbook", "blank"), cue("appleTree")}},
          {2, {add(&L::talkCount)}},
          {11, {afterPasses(1, {stop(), cue("laugh"), holderTo("laugh book")}, 2)}}}},
        {"NV_Laughlookbook_593",
         {{1, {send("openbook", "blank")}},
          {7,
           {afterPasses(6, {stop(), cue("rufoCry"), send("rufo", "crying"), send("openbook", 3),
                            nuviWaitsAgain(), holderTo("shock look rufo")})}}}},
        {"NV_shocklookrufo_608", {{15, {only<L>({holderTo("shock")})}}}},
        {"NV_shocklookrufocopy_617", {{15, {afterPasses(1, {stop(), hint("h_rufo"), holderTo("normal")})}}}},
        {"NV_bookpageturn_588",
         {{6, {send("openbook", "blank"), cue("pageturn")}},
          {14,
           {only<L>({stop(), send("openbook", "blank_apple"), hint("h_sketchpen"), holderTo("normal")})}}}},
        {"NV_bookcolorapple_618",
         {{1, {send("openbook", "blank")}},
          {14, {cue("rufoCry"), send("rufo", "crying2")}},
          {40, {only<L>({stop(), send("openbook", "half"), holderTo("relax")})}}}},
        {"NV_Relaxes_611",
         {{1, {cue("rufoSob"), send("rufo", "sobbing"), send("openbook", "blank")}},
          {17, {cue("relax")}},
          {38, {talkRepeats(1)}},
          {42, {only<L>({stop(), nuviWaitsAgain(), call(&L::wantsToColourOn), holderTo("normalpen")})}}}},
        {"NV_bookcolorapplecopy_619",
         {{1, {send("openbook", "blank")}},
          {16, {cue("rufoCry"), send("rufo", "crying1")}},
          {27,
           {only<L>({stop(), send("openbook", "apple"), send("sketchpen", 1), cue("angry"),
                     holderTo("Iirritate")})}}}},
        {"NV_Iirritate_610", {{15, {afterPasses(1, {stop(), holderTo("book side")})}}}},
        {"NV_bookside_613",
         {{1, {send("openbook", "blank")}},
          {15,
           {only<L>({stop(), hint("h_crib", 427, 190), send("book1", "apple"), send("openbook", "blank"),
                     holderTo("normal")})}}}},
        {"NV_smelling_614",
         {{15, {afterPasses(2, {stop(), hint("h_nuvi5", 432, 192), holderTo("normal")})}}}},
        {"NV_handnose_616",
         {{15,
           {afterPasses(2, {stop(), send("rufo", "laugh"), send("toy", 1), cue("yuk"), holderTo("wyck")})}}}},
        {"NV_wyck_615", {{11, {only<L>({stop(), hint("h_rufo1", 427, 190), holderTo("normal")})}}}},
    };
}

// The floor heroine's one-shots (character `nuvi1`).
std::vector<ClipRow> floor() {
    // The lullaby is reached in steps: the sshhhanim clip ends on "think", the think clip on
    // "chuttki", and the chuttki clip calls wantsTheSwitch() and returns to "normal". The twinkle
    // clip later reports lullabyEnds() before both children laugh. The two Whathappened clips stop
    // SOUND_TALK on frame 30 before they post their hint, so the talking does not run on into the
    // next wish.
    return {
        {"Babystndstp5sshhhanim_525", {{20, {only<L>({stop(), holderTo("think")})}}}},
        {"Babystndstp5think_516", {{15, {afterPasses(1, {stop(), holderTo("chuttki")})}}}},
        {"Babystndstp5chuttki_518",
         {{8, {cue("chutaki")}}, {17, {only<L>({stop(), call(&L::wantsTheSwitch), holderTo("normal")})}}}},
        {"Babystndstp5twinkle_twinkle_519",
         {{23,
           {afterPasses(1, {stop(), call(&L::lullabyEnds), cue("laugh"), cue("rufoLaugh"),
                            send("rufo", "laugh"), holderTo("laugh")})}}}},
        {"Babystndstp5Whathappened_522",
         {{3, {cue("whatRufo")}},
          {27, {talkLoop(1)}},
          {30, {only<L>({stop(), stopSound(S::SOUND_TALK), hint("h_toy", 560, 190), holderTo("normal")})}}}},
        {"Babystndstp5nocopy_523",
         {{4, {cue("talk")}},
          {21, {talkLoop(2)}},
          {25,
           {only<L>({stop(), cue("laugh"), cue("rufoLaugh"), send("rufo", "laugh1"), holderTo("laugh")})}}}},
        {"trel_Babystndshock_527", {{15, {afterPasses(1, {stop(), holderTo("thatswhy")})}}}},
        {"Babystndstp5Whathappenedcopy_524",
         {{3, {cue("talk")}},
          {27, {talkLoop(3)}},
          {30, {only<L>({stop(), stopSound(S::SOUND_TALK), hint("h_pant"), holderTo("normal")})}}}},
    };
}

// The crib's one-shots (character `rufo`): his toy laughs both end the toy scene, once.
std::vector<ClipRow> crib() {
    // Held once so that both laughs end the scene in the same way; they differ only in their
    // limit, 2 passes for one and 4 for the other. The end of bro_sidebabytoycopy_571 also goes to
    // "toyplaying", but it sends the heroine to "dont cry" and does not call toySceneEnds().
    const Steps toyScene{stop(), call(&L::toySceneEnds), holderTo("toyplaying")};
    return {
        {"bro_sidebabylaughingnewnappy_559",
         {{11, {afterPasses(2, {stop(), call(&L::wantsTheLightBack), holderTo("normal")})}}}},
        {"bro_sidebabytoycopy_571",
         {{18, {only<L>({stop(), send("nuvi1", "dont cry"), holderTo("toyplaying")})}}}},
        {"trel_sidebabytoyplaylaugh_574", {{11, {afterPasses(2, toyScene)}}}},
        {"bro_sidebabylaughingone_560", {{11, {afterPasses(4, toyScene)}}}},
    };
}

// The select button and its glow, the dark room.
std::vector<ClipRow> props() {
    // The glow loops from frame 11 back to 1. It stops the highlight sound on frame 5 and cues it
    // again on frame 6, so each round starts the sound afresh instead of laying a second one over
    // it. The button stops the same sound on frame 11, once it leaves its waiting frame 10. The 1
    // after a row's frames says how many parents up the level is.
    return {
        {"bathroombtncopy_628",
         {{1, {stop()}},
          {10, {stop(), input(true, false)}},
          {11, {stopSound(S::SOUND_HIGHLIGHT)}},
          {19, {stop()}}},
         1},
        {"batharrowcopy_629",
         {{5, {stopSound(S::SOUND_HIGHLIGHT)}}, {6, {cue("highlightSound")}}, {11, {playFrom(1)}}}},
        {"DARKROOM_623", {{3, {stop(), selfInput(false)}}}, 1},
    };
}

} // namespace

const std::vector<ClipRow>& level1Clips() {
    // The one-shots sit inside a pose clip, so their level is two parents up, which is the default
    // given here. The three pose clips stand directly on the level and are listed with 1. These
    // names must match the symbols in poses() exactly, or the clip would look for its level at the
    // wrong height. isA ties the rows to level 1, and the table is built once, on the first call.
    static const std::vector<ClipRow> rows =
        serving(2, isA<Step1_CradleweeBaby2>, joined({poses(), chair(), floor(), crib(), props()}),
                {{"Mc_Babystndstep6L_484", 1}, {"Mc_NVstanding1_578", 1}, {"crib_02step4_554", 1}});
    return rows;
}

} // namespace cw::cradleweebaby2
