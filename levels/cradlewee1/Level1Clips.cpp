// The clips of level 1: the sunrise, the blanket, the heroine's and the mother's scenes, the sleeping
// brother.

#include "Cradlewee1Clips.hpp"
#include "Step1_Cradlewee1.hpp"

#include "sound/catalogues/Cradlewee1Sounds.hpp"

namespace cw::cradlewee1 {

using namespace clip;
using S = Cradlewee1Sounds;

// A row names a symbol and the steps to run on given frames, in the order listed. A pose typically
// ends by stopping and calling a level operation by name, which moves the scene on, or by sending
// its holder to another label. These names are plain strings that the compiler does not check, so
// renaming an operation means changing it here too.
const std::vector<ClipRow>& level1Clips() {
    // The heroine's looping poses share loopCntH, and a count matches one exact value. In
    // bodyBaby_Look_at_rufo_295 pass 1 does nothing and pass 2 zeroes the counter and leaves; left
    // at 2, it would read 3 on the next visit and miss the match. In mom_Wid_Rufo_228 passes 1 and
    // 2 return to "fr_loop", while pass 3 runs on to frame 14, which ends the sob, and to 23.
    static const std::vector<ClipRow> rows{
        {"gfgfg_207", {{1, {stop()}}, {18, {stop(), call("sunRisen")}}}, 1},
        {"MC_Blanket_337", {{1, {stop()}}, {10, {stop(), call("blanketRemoved")}}}, 1},
        {"bodyBaby_Zip_pan_275", {{4, {stop(), call("nuviCame")}}}},
        {"bodyBabylookonlittlebaby_277",
         {{9, {cue("talk")}},
          {43, {cue("stopTalk")}},
          {55, {stop(), call("setHappy"), cue("laugh"), holderTo("laugh")}}}},
        {"bodyBabygivelollypop_278", {{9, {cue("gm")}}, {28, {stop(), call("morningDone")}}}},
        {"bodyBaby_Clap_Ani_289",
         {{7, {cue("hClap")}},
          {30, {cue("talk")}},
          {53, {cue("stopTalk")}},
          {65, {stop(), call("wakeUpDone")}}}},
        {"bodyBabythinks_290", {{13, {countThenCall("loopCntH", 2, "thinkDone")}}}},
        {"bodyBaby_Playrattle_294",
         {{8, {cue("rattle")}}, {17, {stopSound(S::SOUND_RATTLE)}}, {25, {stop(), call("rattleDone")}}}},
        // Exactly at 2: a count that starts at 10 loops on for good.
        {"bodyBaby_Look_at_rufo_295",
         {{12, {count("loopCntH", {{2, {zero("loopCntH"), call("setTense"), holderTo("tense")}}})}}}},
        {"bodyBaby_Look_at_rufocopy4_297",
         {{11, {count("loopCntH", {{2, {stop(), zero("loopCntH"), holderTo("lookRufo")}}})}}}},
        {"bodyBaby_Holdinearswithher_302", {{6, {cue("sorry")}}, {19, {stop(), call("sorryDone")}}}},
        {"bodyBabynuvipreparedbrotherbed_303", {{10, {cue("mom")}}, {22, {stop(), call("momCalled")}}}},
        {"MC_Mom_zippan_225", {{5, {stop(), call("momCame")}}}},
        {"mom_Wid_Rufo_228",
         {{13, {count("loopCntM", {{3, {zero("loopCntM")}}}, {playFrom("fr_loop")})}},
          {14, {stopSound(S::SOUND_MSOB)}},
          {23, {stop(), call("loveDone")}}}},
        {"mom_Wid_Rufo_cloth_Rremoving_235", {{26, {stop(), call("towelRemoved")}}}},
        {"mom_wid_rufo_n_say_248", {{57, {stop(), call("readyDone")}}}},
        {"bro_side_babynormalsleep_333", {{21, {stop()}}}},
    };
    // Ties the rows to Step1_Cradlewee1 through the class test. Both tables are static, so the
    // returned reference stays valid after registration.
    static const std::vector<ClipRow> served = serving(2, isA<Step1_Cradlewee1>, rows);
    return served;
}

} // namespace cw::cradlewee1
