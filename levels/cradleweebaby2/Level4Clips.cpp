// The clips of level 4: Nuvi's shop pose with its one-shots, Granny's pose with hers, the two display
// lamps and the props that play when tapped.

#include "LevelClips.hpp"
#include "NurseryClipSteps.hpp"
#include "Step2_CradleweeBaby2.hpp"
#include "Step3_CradleweeBaby2.hpp"
#include "Step4_CradleweeBaby2.hpp"
#include "Step5_CradleweeBaby2.hpp"

#include "episode/clip/PoseRows.hpp"
#include "sound/catalogues/CradleweeBaby2Sounds.hpp"

namespace cw::cradleweebaby2 {

namespace {

using namespace clip;
using namespace nursery;
using L = Step4_CradleweeBaby2;
using S = CradleweeBaby2Sounds;

std::vector<ClipRow> poses() {
    return {
        poseClip("Mc_NVstandingstep4_134",
                 {{{"1-5", "7-10", "13", "17-19", "21-24", "28-40", "58"}, heroineSounds(), true},
                  {{"3"}, allBut(heroineSounds(), S::SOUND_WATCH), true},
                  {{"4"}, allBut(heroineSounds(), S::SOUND_TENSED), true},
                  {{"5"}, allBut(heroineSounds(), S::SOUND_SOB), true},
                  {{"2", "21", "35", "39-40"}, allBut(heroineSounds(), S::SOUND_LAUGH), true},
                  {{"9-10", "34"}, allBut(heroineSounds(), S::SOUND_CLAP), true}}),
        poseClip("Mc_Grandmastandingins4_209", {{{"1-2", "7-12"}, {S::SOUND_GRANNYLAUGH}, true}}),
    };
}

// A one-shot that carries the shop outfit: its first frame dresses Nuvi at once.
ClipRow dressed(std::string symbol, std::map<int, Steps> frames) {
    auto& first = frames[1];
    first.insert(first.begin(), only<L>({call(&L::setDressVisibility)}));
    return {std::move(symbol), std::move(frames)};
}

// The thumbs-up: it holds in any level; in the shop Granny then calls Nuvi (level 2 has nothing to
// answer it with).
Steps thumbsUp() {
    return {stop(), only<L>({send("granny1", "nuvi"), holderTo("look granny")})};
}

// "Awesome": it holds in any level; in the shop Nuvi and Granny laugh.
Steps awesome() {
    return {stop(),
            only<L>({cue("laugh"), cue("grannyLaugh"), send("granny1", "laugh"), holderTo("laugh1")})};
}

// Whether Nuvi's bubble shows the wish.
std::function<bool(L&)> shows(std::string wish) {
    return [wish = std::move(wish)](L& l) { return l.hintLabel() == wish; };
}

std::vector<ClipRow> nuvis() {
    return {
        {"NV_ballplay_190",
         {{18, {cue("ballToss")}},
          {23,
           {when<L>([](L& l) { return l.playCount != 2; }, {add(&L::playCount), playFrom(1)},
                    {stop(), call(&L::wantsTheBallPicked), holderTo("normalball")})}}}},
        dressed("NV_Laughnuvi4_143",
                {{7, {only<L>({afterPasses(4, {stop(), call(&L::laughEnds)})}), tableLaughEnds(false)}}}),
        dressed("NV_clapcopy_162",
                {{9,
                  {afterPasses(2, {when<L>(shows("h_snake"), {call(&L::checkComplete)},
                                           {when<L>(shows("h_bed"), {call(&L::wantsTheBackground),
                                                                     holderTo("normal")})})})}}}),
        // Also the close-up heroine's wow of level 5, three parents up: the toy is done.
        {"NV_wow_181",
         {{1, {only<L>({call(&L::setDressVisibility)})}},
          {13,
           {only<L>({hint("h_lampsec"), holderTo("normal")}),
            only<Step3_CradleweeBaby2>({send("granny1", "looknuvi"), holderTo("Nice gift")}),
            only<Step5_CradleweeBaby2>({stop(), call(&Step5_CradleweeBaby2::checkComplete)})}}},
         3,
         isA<Step3_CradleweeBaby2, Step4_CradleweeBaby2, Step5_CradleweeBaby2>,
         2},
        {"NV_Normallookmoonlamp_195", {{17, {afterPasses(2, {stop(), cue("clap"), holderTo("clapping")})}}}},
        dressed("NV_clapping_163", {{7, {afterPasses(2, {stop(), call(&L::checkActComplete)})}}}),
        {"NV_fingerchoosing_200",
         {{39, {cue("starLamp")}},
          {66, {afterPasses(2, {stopSound(S::SOUND_STARLAMP)}, "continuetalk")}},
          {67, {only<L>({stop(), hint("h_moonlamp1"), holderTo("normal")})}}}},
        dressed("NVThumbs_174", {{23, thumbsUp()}}),
        dressed("NVthumbsupcopy_175", {{22, thumbsUp()}}),
        {"NVsayawesome_177", {{20, awesome()}}},
        dressed("NVthumbsuplookinggranny_176", {{20, awesome()}}),
        dressed("NV_tensebagcopy_150", {}),
        dressed("NV_sobbagcopy_152", {}),
        dressed("NV_Laughnuvi4copy_208", {}),
        {"NV_Normallookbednormalcopy_184", {{17, {only<L>({cue("wow"), holderTo("wow look bed")})}}}},
        {"NV_wowbed_204",
         {{13, {stop(), only<L>({cue("grannyLaugh"), send("granny2", "laugh2"), holderTo("normal")})}}}},
        dressed("NVhurrystep4_173", {{9, {afterPasses(2, {stop(), holderTo("ty")})}}}),
        // Also on the changing table, where it talks once through and holds with the talk still on.
        {"NV_Normallooktopcopy2_167",
         {{7, {cue("talk")}},
          {27, {only<L>({talkLoop(1)})}},
          {30,
           {stop(),
            only<L>({cue("laugh"), cue("grannyLaugh"), send("granny2", "happy"), holderTo("happy")})}}}},
    };
}

std::vector<ClipRow> grannies() {
    return {
        {"Mc_GmD1nvi_227",
         {{3, {cue("grannyNuvi")}},
          {29, {talkRepeats(1)}},
          {30, {stop(), only<L>({hint("h_granny"), send("nuvi2", "normal"), holderTo("normal")})}}}},
        {"Mc_GmD1pinkwall_228",
         {{34, {talkRepeats(1)}},
          {35, {stop(), only<L>({cue("superb"), send("nuvi4", "awesome"), holderTo("normal")})}}}},
        {"Mc_Gmhappy_222",
         {{9,
           {afterPasses(4, {stop(), call(&L::grannyWantsTheWallpaper), send("nuvi4", "normal"),
                            holderTo("normal")})}}}},
        {"Mc_Gmlaughtrelcopy_221",
         {{11,
           {afterPasses(3,
                        {stop(), send("nuvi3", "normal"), hint("h_bed", 660, 245), holderTo("normal")})}}}},
        {"Mc_GmD1nvicopy_229",
         {{48, {talkRepeats(2)}},
          {52,
           {stop(),
            only<L>({cue("laugh"), cue("grannyLaugh"), send("nuvi3", "happy"), holderTo("happy")})}}}},
    };
}

// A lit lamp counts its glow loops; at the tenth repeat Nuvi reacts to it.
ClipRow lamp(std::string symbol, int testFrame, const char* sound, const char* pose) {
    return {std::move(symbol),
            {{1, {stop()}},
             {testFrame, {afterPasses(10, {stop(), cue(sound), send("nuvi2", pose)}, "lighton")}}}};
}

std::vector<ClipRow> props() {
    // A prop at rest answers a tap under its own name.
    ClipRow rest{"lamppdhsjdsg_129", {{1, {stop(), childInput(false)}}}, 1};
    return {rest, lamp("Cloudlamp_247", 8, "laugh", "laugh"), lamp("Moonlamp_243", 6, "clap", "clapping"),
            // Three passes each.
            repeating("alltoyanim_107", 13, &L::shakeCount, 2),
            repeating("plshgsuashj_128", 15, &L::talkCount, 2),
            repeating("lmpppanima_133", 17, &L::talkCount, 2)};
}

// The rows of every part; their changing-table branches act in level 2.
std::vector<ClipRow> allRows() {
    std::vector<ClipRow> all = joined({poses(), nuvis(), grannies(), props()});
    servedBy(isA<Step4_CradleweeBaby2, Step2_CradleweeBaby2>, all,
             {"NV_Laughnuvi4_143", "NVThumbs_174", "NV_Normallooktopcopy2_167"});
    return all;
}

} // namespace

const std::vector<ClipRow>& level4Clips() {
    static const std::vector<ClipRow> rows = serving(2, isA<Step4_CradleweeBaby2>, allRows(),
                                                     {{"Cloudlamp_247", 1},
                                                      {"Mc_Grandmastandingins4_209", 1},
                                                      {"Mc_NVstandingstep4_134", 1},
                                                      {"Moonlamp_243", 1}});
    return rows;
}

} // namespace cw::cradleweebaby2
