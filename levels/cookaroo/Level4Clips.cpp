// The animation clips of kitchen level 4, in the order in which the level first shows them.

#include "KitchenClips.hpp"
#include "Step4_Cookaroo.hpp"

namespace cw::cookaroo {
namespace {

using namespace clip;

using L = Step4_Cookaroo;

} // namespace

const std::vector<ClipRow>& level4Clips() {
    static const std::vector<ClipRow> rows{
        {"Babystnd3_4norma_look_at_Rufolookatdustbing_677", {{10, {call(&L::lookAtDustBinDone)}}}},
        {"Babystnd3_4norma_look_at_Rufofrcode_680", {{9, {call(&L::lookAtCribCodeDone)}}}},
        {"MC_Dusbin_drop_Diaper_658", {{5, {call(&L::dropDippeAnimDone)}}}},
        {"Mc_Lotion_03_643", {{20, {only<L>({stop(), call(&L::powderAnimDone)})}}}, 4},
        {"Babystnd3_4_Say_sweetdreamnice_672", {{5, {cue("nuviNiceSay")}}, {19, {call(&L::sayNiceDone)}}}},
        {"Mc_zoom_633", {{3, {cue("mamamamaSound")}}, {13, {call(&L::mamaSayDone)}}}},
        {"Babystnd3_4_Say_sweetdream_671",
         {{4, {cue("talk")}}, {38, {cue("stopTalk")}}, {41, {call(&L::sweetDreamSayDone)}}}},
        {"MC_Zip_649", {{3, {cue("noRufoSay")}}, {13, {call(&L::noSayDone)}}}},
        // Counts its passes without setting the counter back; the level does that at its next serve.
        {"Babystnd3_4norma_look_at_cupboard_674",
         {{9, {countFrom(&L::loopCntH, 2, {call(&L::lookAtRufoCribDone)})}}}},
        {"Babystnd3_4_Flying_Kiss_Step04_676",
         {{6, {cue("nuviKissSound")}}, {19, {call(&L::kissToRufoDone)}}}},
        {"bro_side_babyslefgdfg_650", {{17, {call(&L::sleepingAnimDone)}}}},
        {"Babystnd3_4_Halvna_675", {{14, {call(&L::moveCribAnimDone)}}}},
        {"MC_cupbord_586", {{1, {stop(), childInput(false)}}}},
        {"crib_02step4_600", {{1, {stop(), childInput(false)}}}},
    };
    static const std::vector<ClipRow> served = serving(2, isA<Step4_Cookaroo>, rows);
    return served;
}

} // namespace cw::cookaroo
