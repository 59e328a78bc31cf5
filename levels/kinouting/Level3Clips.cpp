// The animation clips of level 3: Nuvi's talks, her eating and her look at Rufo, Rufo's ball play, his
// bottle, spoon, plate and tantrum poses, and the props (the lunch popup, the mixer, the pour and the
// scooping bowl on Rufo's tray). Poses, inner poses included, reach the level two parents up; the
// bowl's clips three.

#include "OutingClipTables.hpp"
#include "Step3_Kinouting.hpp"

#include "sound/catalogues/KinoutingSounds.hpp"

namespace cw::kinouting {

using namespace clip;
namespace {

using L = Step3_Kinouting;
using S = KinoutingSounds;

// A pose that goes back to its "fr_loop" until the second pass, then plays on.
clip::Step secondPassOn() {
    // The plate pull and the tantrum both count in the level's loopCntM, so it must be 0 again
    // when either moves on. In the plate pull, the first visit to frame 13 makes the count 1 and
    // returns to fr_loop; the second makes it 2, clears it and lets the clip run to frame 14,
    // where the sound stops, and to 18, where the level takes over.
    return countFrom(&L::loopCntM, 2, {zero(&L::loopCntM)}, {playFrom("fr_loop")});
}

} // namespace

// The table is made once, on the first call, and handed out by reference; callers read it and own
// nothing.
const std::vector<ClipRow>& level3Clips() {
    // Some loops here have no count. Nuvi's look at Rufo returns to fr_loop on each visit to frame
    // 15, so frame 23 and its nuviCalls come only when something else moves the clip past 15.
    // Rufo's spoon play waits the same way between 35 and 42, and the mixer idles from frame 22.
    // The lunch popup stops on frame 7 while textPopupReads runs, and reports popUpDone at 16 only
    // once it is played on. The three bowl clips close with 3 because they sit one parent deeper
    // than the poses, and each reports to its own callback.
    static const std::vector<ClipRow> rows{
        // Nuvi.
        {"bodyBaby_Keep_Dwn_Mobail_461", {{1, {cue("stopTalk")}}, {21, {stop(), call(&L::phoneDroped)}}}},
        {"bodyBaby_Talk_To_Rufo_02_462",
         {{6, {cue("talk")}}, {49, {cue("stopTalk")}}, {51, {stop(), call(&L::foodDiagDone)}}}},
        {"bodyBaby_Talk_To_Rufo_03copy_463",
         {{6, {cue("no")}},
          {17, {cue("talk")}},
          {48, {cue("stopTalk")}},
          {50, {stop(), call(&L::dontDiagDone)}}}},
        {"bodyBaby_Talk_To_Rufo_457",
         {{6, {cue("talk")}}, {48, {cue("stopTalk")}}, {52, {stop(), call(&L::purryDiagDone)}}}},
        {"bodyBabyletmefinish_456",
         {{12, {cue("talk")}}, {56, {cue("stopTalk")}}, {59, {stop(), call(&L::yummyDone)}}}},
        {"bodyBaby_Eating_Graps_451",
         {{14, {cue("eat")}}, {46, {stopSound(S::SOUND_EAT)}}, {51, {stop(), call(&L::grapesEaten)}}}},
        {"bodyBaby_Eating_Apple_455",
         {{21, {cue("eat")}}, {62, {stopSound(S::SOUND_EAT)}}, {64, {stop(), call(&L::grapesDone)}}}},
        {"bodyBaby_Talk_To_Unkw_Look_At_Rufo_460",
         {{1, {cue("stopTalk")}},
          {7, {cue("look")}},
          {15, {playFrom("fr_loop")}},
          {23, {stop(), call(&L::nuviCalls)}}}},

        // Rufo.
        {"rufo_Play_Wid_Ball_440", {{12, {stop(), holderTo("ballPlayAnim1")}}}},
        {"rufo_Play_Wid_Ball_02__444",
         {{10, {send("nuvi", "lookAnim")}}, {16, {stop(), holderTo("ballPlayAnim3")}}}},
        {"rufo_Play_Wid_Ball_02_Look_At_Nuvuu_445",
         {{5, {stopSound(S::SOUND_TRY)}},
          {12, {with<L>(&L::rufoLooksAtNuvi)}},
          {15, {stop(), all({cue("try"), holderTo("ballPlayAnim1")})}}}},
        {"rufo_tryingtoopen_446",
         {{10, {with<L>(&L::rufoTriesToOpen)}}, {17, {stop(), call(&L::rufoDrinksMilk)}}}},
        {"rufo_Drinking_Milk_422",
         {{27, {stopSound(S::SOUND_MILK)}}, {28, {call(&L::milkShows)}}, {34, {stop(), call(&L::milkDone)}}}},
        {"rufo_Play_wid_Spoon_426",
         {{2, {cue("rufoHappy")}}, {35, {playFrom("fr_loop")}}, {42, {stop(), send("rufo", "sadAnim")}}}},
        {"rufo_Look_at_Bowl_429",
         {{1, {stopSound(S::SOUND_MOVE)}}, {15, {cue("shout")}}, {27, {stop(), holderTo("lookNuvi")}}}},
        {"rufo_Pull_Plate_431",
         {{7, {cue("try")}},
          {13, {secondPassOn()}},
          {14, {stopSound(S::SOUND_TRY)}},
          {18, {stop(), call(&L::rufoSaeDone)}}}},
        {"rufo_Angry_n_thumping_432",
         {{6, {cue("scream")}}, {15, {secondPassOn()}}, {21, {stop(), call(&L::angerShown)}}}},
        {"rufo_Eating_03_434", {{3, {cue("slurp")}}, {11, {stop(), call(&L::eatDone)}}}},

        // Props.
        {"Mc_Pop_Up_Stepdfgfd_493",
         {{7, {stop(), with<L>([](L& l, Clip&) { l.textPopupReads.start(); })}},
          {16, {stop(), call(&L::popUpDone)}}}},
        {"Mc_Mixin_Ani_472",
         {{13, {with<L>(&L::mixerPass)}}, {16, {call(&L::setNext)}}, {22, {playFrom("fr_loop1")}}}},
        {"Drop_Apple_L_482",
         {{3, {cue("pour")}}, {11, {stopSound(S::SOUND_POUR)}}, {14, {stop(), call(&L::pourDone)}}}},
        {"MC_MMghjh_436", {{8, {stop(), call(&L::purryTaken)}}}, 3},
        {"MC_MMghjhcopy_438", {{8, {stop(), call(&L::purryTaken1)}}}, 3},
        {"MC_MMghjhcopy2_439", {{8, {stop(), call(&L::purryTaken2)}}}, 3},
        {"Mc_Mixersscopy_377", {{1, {stop(), input(true, false)}}}},
        {"Mc_Mixersscopy2_509", {{1, {input(false, false)}}}},
        {"MC_P_504", {{1, {stop(), input(false, false)}}}},
    };
    // Rows without a number of their own climb two parents to the level. The isA test keeps a clip
    // placed elsewhere from running steps that expect a Step3_Kinouting.
    static const std::vector<ClipRow> served = serving(2, isA<Step3_Kinouting>, rows);
    return served;
}

} // namespace cw::kinouting
