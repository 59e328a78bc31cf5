// The clips of level 3: Nuvi's four pose clips with their animations, Granny's visits, Rufo in the gym,
// the crib toy and the gym parts coming out of the gift.

#include "LevelClips.hpp"
#include "NurseryClipSteps.hpp"
#include "Step3_CradleweeBaby2.hpp"
#include "Step4_CradleweeBaby2.hpp"

#include "episode/clip/PoseRows.hpp"
#include "sound/catalogues/CradleweeBaby2Sounds.hpp"

namespace cw::cradleweebaby2 {

namespace {

using namespace clip;
using namespace nursery;
using L = Step3_CradleweeBaby2;
using S = CradleweeBaby2Sounds;

// Nuvi's four poses are built through poseClip, while the trolley clip at the end is a plain row
// that stops on frame 1 and silences Rufo's laugh. In each pose the first group lists broad frame
// ranges with the full heroine sound list, and the later groups name frames again with one sound
// left out: seated frame 5 stands in "1-7" and again in the group that spares SOUND_WATCH. A new
// pose frame with a sound of its own needs such a later group.
std::vector<ClipRow> poses() {
    // Kept as a named row because its frames need one more step than the pose groups can give; the
    // other poses go straight into the list.
    ClipRow seated =
        poseClip("Mc_NVsitting_943", {{{"1-7", "9-21", "25"}, heroineSounds(), true},
                                      {{"3-4", "19"}, allBut(heroineSounds(), S::SOUND_LAUGH), true},
                                      {{"5"}, allBut(heroineSounds(), S::SOUND_WATCH), true},
                                      {{"6"}, allBut(heroineSounds(), S::SOUND_TENSED), true},
                                      {{"7"}, allBut(heroineSounds(), S::SOUND_SOB), true},
                                      {{"15-16"}, allBut(heroineSounds(), S::SOUND_CLAP), true}});
    // Frames 1, 21 and 25 all lie in the first group's ranges. SOUND_TALK gets its own stop here,
    // on these three frames alone, so that a talk may run on through the other seated frames.
    for (int f : {1, 21, 25}) { // the seated heroine's quiet frames also end her talk
        // The step is appended, so it runs after whatever poseClip has put on that frame. Indexing
        // creates an empty entry when a frame has none, so a mistyped number would quietly add a
        // new frame rather than fail.
        seated.frames[f].push_back(stopSound(S::SOUND_TALK));
    }
    // The braces copy `seated` into the vector, so the loop above must be finished first; a later
    // change to the local would not reach the returned row.
    return {
        poseClip("Mc_NVstandingstep3_905",
                 {{{"1-6", "8-45"}, heroineSounds(), true},
                  {{"2-3", "27", "31"}, allBut(heroineSounds(), S::SOUND_LAUGH), true},
                  {{"4"}, allBut(heroineSounds(), S::SOUND_WATCH), true},
                  {{"5", "29", "38"}, allBut(heroineSounds(), S::SOUND_TENSED), true},
                  {{"6", "30", "39"}, allBut(heroineSounds(), S::SOUND_SOB), true}}),
        poseClip("Mc_BabystndFstep3_888", {{{"1", "3-12"}, heroineSounds(), true},
                                           {{"3"}, allBut(heroineSounds(), S::SOUND_LAUGH), true},
                                           {{"4"}, allBut(heroineSounds(), S::SOUND_WATCH), true},
                                           {{"5"}, allBut(heroineSounds(), S::SOUND_TENSED), true},
                                           {{"6"}, allBut(heroineSounds(), S::SOUND_SOB), true},
                                           {{"7"}, allBut(heroineSounds(), S::SOUND_CLAP), true}}),
        poseClip("Mc_Babystndstep03_892", {{{"1", "3-10", "21"}, heroineSounds(), true},
                                           {{"3", "10"}, allBut(heroineSounds(), S::SOUND_LAUGH), true},
                                           {{"4"}, allBut(heroineSounds(), S::SOUND_WATCH), true},
                                           {{"5"}, allBut(heroineSounds(), S::SOUND_TENSED), true},
                                           {{"6"}, allBut(heroineSounds(), S::SOUND_SOB), true},
                                           {{"7"}, allBut(heroineSounds(), S::SOUND_CLAP), true}}),
        seated,
        {"Mc_rufotrolly1jim_972", {{1, {stop(), stopSound(S::SOUND_RUFOLAUGH)}}}},
    };
}

// The two greetings are also worn in the shop, where their first frame dresses Nuvi.
Step dressInShop() {
    // The guard names level 4 although the rest of these clips guard on L, which is level 3. In
    // level 3 the first frame therefore skips the dressing. The step takes effect only because
    // allRows also lets level 4 use the two greetings.
    return only<Step4_CradleweeBaby2>({call(&L::setDressVisibility)});
}

// A counted loop whose end runs `then`, the loop's own stop first.
Step loopThen(int limit, Steps then) {
    // The stop goes in front so that the clip stands still before its closing steps message others
    // or move the holder. Callers leave it out of their own list: {hint, holderTo} becomes {stop,
    // hint, holderTo}. `then` is a by-value copy, so a shared list such as giftOpened is not
    // changed by the insertion.
    then.insert(then.begin(), stop());
    // The whole list becomes a single step that waits for the pass limit. Clips that should not
    // stop at the end, such as the two lollipop ones, call afterPasses directly.
    return afterPasses(limit, std::move(then));
}

// The praise after a catch: the ball put down after the third throw, else held for the next.
Steps praised() {
    // The count is read when the step runs, after checkActComplete, so the choice sees whatever
    // that call has changed. With totalActCount at 2 the holder goes to "Expnormalball"; at 3 or
    // more "wball3" is sent to 1 and the holder goes to "normal". A plain list is returned so that
    // a caller can wrap it in only<L> or put steps before it, as the hurray clip does to end its
    // sound first.
    return {stop(), call(&L::checkActComplete),
            when<L>([](L& l) { return l.totalActCount >= 3; }, {send("wball3", 1), holderTo("normal")},
                    {holderTo("Expnormalball")})};
}

// A praise talk after a catch: its words, the talk twice more, then the ball held for the next throw.
ClipRow praiseTalk(std::string symbol, const char* words) {
    // Unlike praised(), the ending on frame 20 does not look at totalActCount: the ball is held
    // again whatever the count. The repeat on 17 has to stay ahead of that ending, which stops the
    // clip.
    ClipRow row{std::move(symbol),
                {{17, {talkRepeats(2)}},
                 {20, {only<L>({stop(), call(&L::checkActComplete), holderTo("Expnormalball")})}}}};
    // Null means a talk without an opening word, as for the "superb" clip: frame 3 then gets no
    // entry and no cue is made from a null pointer.
    if (words) row.frames[3] = {cue(words)};
    return row;
}

// The reaction to a wrong throw: the next throw.
ClipRow wrong(std::string symbol, int wordsAt, const char* words, int end) {
    // `wordsAt` must come before `end`, where the clip stops, and the two must differ, since a
    // frame can hold only one entry in the map. NV_No2_161 speaks on 4 and ends on 23. The holder
    // returns to "normal", not to the ball pose that praise leads to.
    return {std::move(symbol),
            {{wordsAt, {cue(words)}},
             {end, {only<L>({stop(), call(&L::checkActComplete), holderTo("normal")})}}}};
}

// Each clip plays its cues on fixed frames and hands over on its last listed one. The three
// catches end in calls on the level, which decides what follows, while the praise and wrong-throw
// clips move the holder themselves.
std::vector<ClipRow> playing() {
    return {
        {"Babystndpaintting_901",
         {{69, {only<L>({cue("laugh"), send("painting", 2), holderTo("laugh brush")})}}}},
        {"Babystndstp5laughbrush_902",
         {{9, {loopThen(4, {call(&L::checkComplete), show("brush1"), holderTo("normal")})}}}},
        {"Babystndballthrow_890",
         {{15, {cue("jump")}},
          {16, {cue("BallPass")}},
          {19, {cue("ballHit")}},
          {25, {cue("ballHit2")}},
          {33, {only<L>({send("ball2", 1), cue("clap"), holderTo("clap")})}}}},
        {"Babystndstp5clapL_512", {{7, {loopThen(4, {call(&L::checkComplete), holderTo("normal")})}}}},
        {"NV_D01copy_676",
         {{10, {cue("talk")}},
          {34, {talkLoop(2)}},
          {38, {stop(), only<L>({hint("h_ball1", 400, 205), holderTo("normal")})}}}},
        {"NV_ballcatch_909",
         {{16, {cue("ballToss2")}}, {18, {cue("jump")}}, {20, {stop(), call(&L::caughtTheBall)}}}},
        {"NV_ballcatch2_911",
         {{14, {cue("jump")}},
          {16, {cue("ballHit")}},
          {23, {cue("ballHit2")}},
          {31, {stop(), call(&L::afterBallCatch1)}}}},
        {"NV_ballcatch3_912",
         {{14, {cue("ballHit")}},
          {15, {cue("jump")}},
          {20, {cue("ballHit2")}},
          {30, {stop(), call(&L::afterBallCatch2)}}}},
        {"NV_hurraywithball_927", {{1, {cue("yes")}}, {14, {only<L>(praised())}}}},
        {"NV_yeahwidball_928",
         {{1, {cue("hurray")}}, {15, {only<L>({stopSound(S::SOUND_HURRAY), all(praised())})}}}},
        praiseTalk("NV_ballcatchdoilog_913", "good"),
        praiseTalk("NV_ballcatchdoilogsuperb_914", nullptr),
        praiseTalk("NV_ballcatchwelldone_915", "wellDone"),
        wrong("NV_No2_161", 4, "no", 23),
        wrong("NV_Wrong_164", 1, "whatHappened", 20),
    };
}

// The gift's parts shown on its third frame.
const Steps giftOpened{send("bpillow", 3),       send("bed", 3),           send("pipe", 3),
                       send("toy", 3),           send("drag_spillow1", 3), send("drag_spillow2", 3),
                       send("drag_spillow3", 3), send("drag_spillow4", 3), cue("wow"),
                       holderTo("wow")};

// The visit is a relay: a clip stops and sends the other character the label of the next line, so
// one missing or respelled label leaves both standing; "look grany happy" must keep its spelling.
// The crib toy counts instead: from loopCount 0 it returns to frame 2 on counts 0 to 6 and ends
// when it reaches frame 13 with 7. The test is for inequality, so a count already above 7 would
// not end it.
std::vector<ClipRow> visit() {
    return {
        {"grnnycome_872", {{10, {stop(), send("nuvi", "look grany happy")}}}},
        {"NV_lookgranyhappy_178",
         {{1, {dressInShop()}},
          {15,
           {only<L>({cue("hiNuvi"), send("granny1", "hinuvi"), send("crib", "normal"), send("gift", 1),
                     holderTo("lookgranny")})}}}},
        {"Mc_GmD1copy_882",
         {{27, {talkRepeats(1)}}, {31, {stop(), only<L>({send("nuvi", "higranny"), holderTo("looknuvi")})}}}},
        {"NV_higranny_180",
         {{1, {dressInShop()}},
          {4, {cue("nuviHi")}},
          {22, {only<L>({talkRepeats(1)})}},
          {27, {stop(), only<L>({send("granny1", "looknuvi"), holderTo("rufogift")})}}}},
        {"trel_NV_rufogift_922",
         {{4, {cue("talk")}},
          {31, {talkLoop(1)}},
          {35, {stop(), only<L>({send("granny1", "justnow"), holderTo("lookgranny")})}}}},
        {"Mc_GmD1justnow_884",
         {{4, {cue("grannyYes")}},
          {26, {talkRepeats(1)}},
          {30, {stop(), only<L>({send("nuvi", "lookcrib"), holderTo("normal")})}}}},
        {"NV_lookgiftandcrib_921", {{15, {only<L>({call(&L::wantsTheGift), holderTo("normal")})}}}},
        {"NV_Normalgiftopen_929", {{13, {loopThen(2, giftOpened)}}}},
        {"NV_1Nicegift_186",
         {{5, {cue("niceGift")}},
          {22, {talkLoop(2)}},
          {26,
           {only<L>(
               {cue("laugh"), cue("grannyLaugh"), send("granny1", "laughgift"), holderTo("laughgift")})}}}},
        {"trel_Mc_Gmlaughgift_867",
         {{9, {loopThen(2, {send("nuvi", "lookgranny"), send("granny1", "lookrufo")})}}}},
        {"Mc_GmD1_878",
         {{31, {talkRepeats(2)}}, {35, {stop(), only<L>({send("nuvi", "ok"), holderTo("looknuvi")})}}}},
        {"NV_sayokgranny_923",
         {{4, {cue("ok")}},
          {25, {stop(), only<L>({send("granny1", "normal"), call(&L::grannyWaits), holderTo("normal")})}}}},
        {"gogranny_879", {{10, {stop(), call(&L::grannyGone)}}}},
        {"NV_Thinkbed_908", {{15, {loopThen(2, {holderTo("chutki")})}}}},
        {"trel_cribtoy_939", {{1, {stop(), childInput(false)}}, {2, {stop()}}}},
        {"cribtoy_940",
         {{1, {stop()}},
          {13,
           {when<L>([](L& l) { return l.loopCount != 7; }, {add(&L::loopCount), playFrom(2)},
                    {stopSound(S::SOUND_CRIBTOY), send("nuvi", "think_bed"), send("crib.cribtoy", 3)})}}},
         3},
        // The gym parts come out of the gift and lie ready to be picked.
        {"appeargtym_839", {{10, {stop(), holderTo(1)}}}},
        {"pipeappaear_848", {{11, {stop(), holderTo(1)}}}},
    };
}

// Most clips here end by asking the level for the next wish or hint. From the toy clap on, the
// talk passes between "nuvi3" and "granny2", not the "nuvi" and "granny1" of the first visit, so
// lines cannot be moved between the two lists without changing their targets. Where a list moves
// the holder, that step comes last, after the messages and cues.
std::vector<ClipRow> gym() {
    return {
        {"NV_Normallookbed_958", {{15, {call(&L::afterDrop)}}}},
        {"NV_Laughsit_949", {{7, {loopThen(4, {call(&L::wantsTheSmallPillows), holderTo("normal")})}}}},
        {"NV_Normalthumbsup_964", {{15, {stop(), only<L>({call(&L::wantsThePillow), holderTo("normal")})}}}},
        {"NV_wowcopy_959", {{13, {stop(), only<L>({call(&L::wantsTheCandy), holderTo("normal")})}}}},
        {"NV_Normallollyy_965", {{32, {afterPasses(2, {call(&L::wantsThePipe), holderTo("normal")})}}}},
        {"NV_lollypop_930", {{34, {afterPasses(2, {hint("h_pipe"), holderTo("normal")})}}}},
        {"NV_clap_960", {{7, {loopThen(4, {hint("h_toy"), holderTo("normal")})}}}},
        {"NVhurrycopy_956", {{9, {loopThen(4, {holderTo("madehouse")})}}}},
        {"NV_D01copy2_955",
         {{5, {cue("ready")}},
          {26, {talkLoop(2)}},
          {30, {stop(), only<L>({hint("h_rufo"), holderTo("normal")})}}}},
        {"NV_toyclap_961",
         {{7,
           {loopThen(4, {send("granny2", "comeAgain"), cue("appear"), send("gym.rufo", "normal"),
                         holderTo("normal")})}}}},
        {"comegranny_881", {{10, {stop(), holderTo("lookgym")}}}},
        {"Mc_Gmnormalcopy2_887",
         {{19, {loopThen(1, {send("nuvi3", "lookgranny"), send("granny2", "nicegym")})}}}},
        {"Mc_nicegym_885",
         {{4, {cue("goodWork")}},
          {26, {talkRepeats(1)}},
          {30, {stop(), only<L>({send("nuvi3", "ty"), holderTo("normal")})}}}},
        {"NV_1Nicegiftcopy_962",
         {{4, {cue("thanks")}},
          {30, {stop(), only<L>({send("granny2", "fr_shopping"), holderTo("lookgranny")})}}}},
        {"Mc_fr_shoppingcopy_886",
         {{32, {talkRepeats(2)}}, {35, {stop(), only<L>({send("nuvi3", "yes"), holderTo("normal")})}}}},
        {"NV_1Nicesayyes_963",
         {{5, {cue("yes")}},
          {30,
           {stop(), only<L>({send("granny2", "happy"), cue("grannyLaugh"), cue("laugh"), cue("rufoLaugh"),
                             send("gym.rufo", "laugh"), holderTo("happy")})}}}},
    };
}

// The rows of every part; Nuvi's greetings of Granny dress her in the shop too.
std::vector<ClipRow> allRows() {
    // This local hides the step helper all() inside the function, so steps have to be composed in
    // the part functions above.
    std::vector<ClipRow> all = joined({poses(), playing(), visit(), gym()});
    // Changes the joined rows in place, finding the two greetings by symbol; a renamed clip must
    // be renamed here too. It comes before level3Clips applies the level 3 test to the whole list,
    // and without it the shop branch of dressInShop would have no clip to run in.
    servedBy(isA<Step3_CradleweeBaby2, Step4_CradleweeBaby2>, all,
             {"NV_lookgranyhappy_178", "NV_higranny_180"});
    return all;
}

} // namespace

// Callers share one read-only list by reference, and it stays valid until the program ends.
const std::vector<ClipRow>& level3Clips() {
    // Built on the first call only, and later calls reuse it. The four poseClip symbols are given
    // 1 in place of the general 2; the trolley clip is not among them, and cribtoy_940 carries its
    // own 3 in its row. A new pose clip of this kind needs an entry here as well as in poses().
    static const std::vector<ClipRow> rows = serving(2, isA<Step3_CradleweeBaby2>, allRows(),
                                                     {{"Mc_BabystndFstep3_888", 1},
                                                      {"Mc_Babystndstep03_892", 1},
                                                      {"Mc_NVsitting_943", 1},
                                                      {"Mc_NVstandingstep3_905", 1}});
    return rows;
}

} // namespace cw::cradleweebaby2
