// The clips of level 2: Nuvi's two pose clips and their one-shots, the laughs levels 2 and 5 share, Rufo
// on the table and in the close-up with his body clips, the dustbin, the flying pig, the rattle, the
// wrap's folds, the close-up, its item panel and the animations of the items used on Rufo.

#include "LevelClips.hpp"
#include "NurseryClipSteps.hpp"
#include "Step2_CradleweeBaby2.hpp"
#include "Step4_CradleweeBaby2.hpp"
#include "Step5_CradleweeBaby2.hpp"

#include "episode/clip/PoseRows.hpp"
#include "sound/catalogues/CradleweeBaby2Sounds.hpp"

namespace cw::cradleweebaby2 {

namespace {

using namespace clip;
using namespace nursery;
using L = Step2_CradleweeBaby2;
using S = CradleweeBaby2Sounds;

// A pose clip whose first frame also makes its children take no pointer input.
ClipRow inert(ClipRow row) {
    auto& first = row.frames[1];
    first.insert(first.begin(), childInput(false));
    return row;
}

std::vector<ClipRow> poses() {
    const std::vector<int> rufos{S::SOUND_RUFOCRY, S::SOUND_RUFOLAUGH, S::SOUND_RUFOSOB, S::SOUND_SLEEPING};
    const std::vector<int> nuvis{S::SOUND_SOB, S::SOUND_LAUGH, S::SOUND_TENSED, S::SOUND_WATCH};
    return {
        poseClip("Mc_NVstandingstep2_672",
                 {{{"1-3", "5-6", "8-29"}, heroineSounds(), true},
                  {{"2-3"}, allBut(heroineSounds(), S::SOUND_LAUGH), true},
                  {{"5", "24", "28"}, allBut(heroineSounds(), S::SOUND_TENSED), true},
                  {{"6", "25", "29"}, allBut(heroineSounds(), S::SOUND_SOB), true},
                  {{"22"}, allBut(heroineSounds(), S::SOUND_CLAP), true},
                  {{"4"}, allBut(heroineSounds(), S::SOUND_WATCH)}}),
        poseClip("Mc_BabystndFstep2_659", {{{"1-15", "18-19"}, nuvis, true},
                                           {{"3-4", "15"}, allBut(nuvis, S::SOUND_LAUGH), true},
                                           {{"5"}, allBut(nuvis, S::SOUND_WATCH), true},
                                           {{"6", "13"}, allBut(nuvis, S::SOUND_TENSED), true},
                                           {{"7", "14"}, allBut(nuvis, S::SOUND_SOB), true}}),
        inert(poseClip("rufo_sitstep3_712", {{{"1-10"}, rufos, true},
                                             {{"2", "5", "7-9"}, allBut(rufos, S::SOUND_RUFOLAUGH), true},
                                             {{"4"}, allBut(rufos, S::SOUND_RUFOCRY), true}})),
        inert(poseClip("rufo_sitstepzoom_776", {{{"1-7"}, rufos, true},
                                                {{"2", "5", "7"}, allBut(rufos, S::SOUND_RUFOLAUGH), true},
                                                {{"3"}, allBut(rufos, S::SOUND_RUFOSOB), true},
                                                {{"4"}, allBut(rufos, S::SOUND_RUFOCRY), true}})),
    };
}

std::vector<ClipRow> nuvis() {
    // A talk: its line, its counted loop, and on its end frame, which holds in any level, the next wish.
    const auto talk = [](const char* symbol, int soundFrame, const char* line, int test, int limit, int end,
                         Steps then) {
        return ClipRow{symbol,
                       {{soundFrame, {cue(line)}},
                        {test, {talkLoop(limit)}},
                        {end, {stop(), only<L>(std::move(then))}}}};
    };
    return {
        talk("NV_phon_685", 5, "change", 35, 2, 38, {hint("h_nuvi"), holderTo("Expnormalmobile")}),
        talk("NV_D01takecare_675", 6, "thanks", 37, 1, 40,
             {hint("h_milk", 235, 205), holderTo("Expnormalmilk")}),
        talk("NV_D01_165", 5, "talk", 42, 2, 45, {hint("h_nuvi"), holderTo("normal")}),
        {"NV_handnosecopy_678",
         {{15, {afterPasses(2, {stop(), call(&L::wantsTheNappyOff), holderTo("normal")})}}}},
        {"nvigo_662", {{10, {stop(), call(&L::wantsTheCloseUp)}}}},
        {"come_665",
         {{10,
           {stop(), cue("rufoLaugh"), cue("laugh"), send("rufo", "laugh"), call(&L::laughsWithTheMilk)}}}},
        {"Babystndstp5laughLcopy2_669",
         {{7,
           {afterPasses(4, {stop(), send("rufo", "normal"), call(&L::wantsRufoFed),
                            send("nuvi1", "Expnormalmilk")})}}}},
        {"Babystndstp5laughL_501",
         {{7, {afterPasses(2, {stop(), send("rufo", "normal"), holderTo("takecare")})}}}},
        {"Babystndstp5talking_671",
         {{17, {stop(), only<L>({hint("h_wrap", 357, 110), holderTo("normal")})}}}},
        {"NVhungry_679", {{39, {stop(), holderTo("toeat")}}}}, // whatever holds it, in any level
        {"NVThumbsfhgh_677",
         {{8, {cue("superb")}},
          {20, {stop(), cue("rufoLaugh"), cue("laugh"), send("rufo", "happy"), send("nuvi", "happy")}}}},
    };
}

// The laughs of levels 2 and 5: a counted laugh on the level's talkCount (five passes on the changing
// table, the clip's own count in the room), to which the room answers with afterLaugh. In any other level
// the clip laughs on by itself.
ClipRow sharedLaugh(std::string symbol, int test, int roomLimit, Steps first = {}) {
    using Room = Step5_CradleweeBaby2;
    ClipRow row{
        std::move(symbol),
        {{test,
          {tableLaughEnds(true), only<Room>({afterPasses(roomLimit, {stop(), call(&Room::afterLaugh)})})}}}};
    if (!first.empty()) row.frames[1] = std::move(first);
    // Shared by the rooms: it serves whichever of them holds it (level 4 dresses Nuvi on its first frame).
    row.serves = isA<Step2_CradleweeBaby2, Step4_CradleweeBaby2, Step5_CradleweeBaby2>;
    return row;
}

std::vector<ClipRow> sharedLaughs() {
    return {
        sharedLaugh("NV_Laughcopy2_205", 7, 4, {only<Step4_CradleweeBaby2>({call(&L::setDressVisibility)})}),
        sharedLaugh("NV_Laughstep5_348", 13, 2, {only<Step5_CradleweeBaby2>({call(&L::setDressVisibility)})}),
        sharedLaugh("trelNV_Laughgift_907", 11, 4),
    };
}

// Rufo's body clips put on the clothes he has on their first frame.
ClipRow body(std::string symbol) {
    return {std::move(symbol), {{1, {call(&L::setRufoDressVisiblity)}}}};
}

// A toy played second brings Nuvi back with the milk.
const Steps bringMilk{cue("appear"), send("nuvi1", "comeMilk")};

std::vector<ClipRow> rufo() {
    ClipRow milk = body("rufo_milkdrink_754");
    milk.frames[13] = {afterPasses(&L::drinkCount, 3,
                                   {stop(), stopSound(S::SOUND_RUFODRINK), send("milk", 1),
                                    hint("h_wrap", 235, 205), send("rufo", "normal")})};
    ClipRow inner = body("babyRufoBody2"); // stands in Rufo's poses one level deeper, or in his figure
    inner.up = 3;
    inner.orUp = 2;
    return {body("rufo_happycopy2_743"), body("rufo_laugh_749"), inner, milk};
}

std::vector<ClipRow> props() {
    return {
        {"diaperdusbin_657", {{1, {stop()}}, {6, {stop(), call(&L::nappyBinned), holderTo(1)}}}},
        {"pigflying_757", {{1, {stop(), childInput(false)}}}, 1},
        {"flypig_762",
         {{1, {add(&L::jumpCount)}},
          {40,
           {stop(), when<L>([](L& l) { return l.jumpCount == 1 && l.totalToyCount == 1; }, bringMilk),
            when<L>([](L& l) { return l.jumpCount == 2; }, {call(&L::pigLanded)}, {playFrom(1)})}}}},
        {"rattle_766",
         {{1, {childInput(false), add(&L::playCount)}},
          {3, {cue("rubberToy")}},
          {12, {stopSound(S::SOUND_RUBBERTOY)}},
          {13,
           {stop(), when<L>([](L& l) { return l.playCount == 2 && l.totalToyCount == 1; }, bringMilk),
            when<L>([](L& l) { return l.playCount == 6; }, {call(&L::rattleShaken)}, {playFrom(1)})}}}},
        {"foldover_729", {{1, {stop()}}, {11, {stop(), send("nuvi", "thumbsup1")}}}},
    };
}

// The close-up's frames clear its Rufo; the zoom-out's frames dress him in the chosen nappy.
Step clearing(bool withNappy) {
    return with<L>([withNappy](L& l, Clip&) { l.clearCloseUp(withNappy); });
}

std::vector<ClipRow> closeUp() {
    ClipRow zoom{"zoombaby_771",
                 {{1, {stop(), clearing(false)}},
                  {2, {clearing(false)}},
                  {7, {stop(), clearing(false), childPlaying("panel", 2)}},
                  {8, {clearing(true)}},
                  {14, {clearing(true)}},
                  {19, {clearing(true), rufoHint("h_cupboard", 535, 257)}},
                  {20, {stop()}}},
                 1};
    ClipRow panel{"Mc_panel_809",
                  {{1, {stop()}},
                   {2, {count(&L::panelCount, {{2, {childTo("panel", 2)}}, {3, {childTo("panel", 3)}}})}},
                   {8, {stop(), call(&L::panelOpened)}},
                   {14, {playFrom(2)}}}};
    ClipRow bowl{"Mc_Bowlwithbatter2fgfg_694", {{1, {stop(), childInput(false)}}}, 4};
    ClipRow cotton{"spongedipping_696", {{1, {stop()}}, {12, {stop(), call(&L::attachSponge)}}}, 5};
    ClipRow powder{
        "powderdrop_737",
        {{1, {stop()}},
         {10,
          {when<L>([](L& l) { return l.talkCount == 1; }, {show("zoomBaby.rufo.floweranim1", false)}),
           afterPasses(2, {}, 2)}},
         {11, {stop(), call(&L::powderDropped)}}},
        3};
    ClipRow sponge{
        "spongr_793",
        {{1, {stop()}},
         {10,
          {afterPasses(2, {stop(), call(&L::powderSpread), goTo("blank"), sendPlaying("zoomBaby.panel", 2)},
                       2)}}},
        3};
    const auto drop = [](const char* symbol, int sound, int stopAt, int end) {
        return ClipRow{symbol,
                       {{1, {stop()}},
                        {sound, {cue("lotion")}},
                        {stopAt, {stopSound(S::SOUND_OILDROP)}},
                        {end,
                         {stop(), when<L>([](L& l) { return l.condCount < 6; }, {call(&L::attachCond)},
                                          {call(&L::oilPoured), holderTo("spreadoil")})}}}};
    };
    return {zoom,
            panel,
            bowl,
            cotton,
            powder,
            sponge,
            drop("shampoodrop2copy3_778", 9, 14, 16),
            drop("shampoodrop2copy4_784", 8, 13, 15)};
}

} // namespace

Step tableLaughEnds(bool placesBubble) {
    Step cupboard = placesBubble ? rufoHint("h_cupboard", 497, 298) : rufoHint("h_cupboard");
    return only<L>({afterPasses(4, {stop(), when<L>([](L& l) { return l.hintLabel() == "h_newnappy"; },
                                                    {std::move(cupboard), holderTo("normal")})})});
}

const std::vector<ClipRow>& level2Clips() {
    static const std::vector<ClipRow> rows = serving(
        2, isA<Step2_CradleweeBaby2>, joined({poses(), nuvis(), sharedLaughs(), rufo(), props(), closeUp()}),
        {{"Mc_BabystndFstep2_659", 1},
         {"Mc_NVstandingstep2_672", 1},
         {"rufo_sitstep3_712", 1},
         {"shampoodrop2copy3_778", 4},
         {"shampoodrop2copy4_784", 4}});
    return rows;
}

} // namespace cw::cradleweebaby2
