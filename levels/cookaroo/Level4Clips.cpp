// The animation clips of kitchen level 4, in the order in which the level first shows them.

#include "KitchenClips.hpp"
#include "Step4_Cookaroo.hpp"

namespace cw {
namespace {

using L = Step4_Cookaroo;

const std::vector<ClipRow> rows{
    {"Babystnd3_4norma_look_at_Rufolookatdustbing_677", 2, {{10, call(&L::lookAtDustBinDone)}}},
    {"Babystnd3_4norma_look_at_Rufofrcode_680", 2, {{9, call(&L::lookAtCribCodeDone)}}},
    {"MC_Dusbin_drop_Diaper_658", 2, {{5, call(&L::dropDippeAnimDone)}}},
    {"Mc_Lotion_03_643", 4, {{20, withLevel<L>([](L& l, LevelClip& c) {
                                  c.stop();
                                  l.powderAnimDone();
                              })}}},
    {"Babystnd3_4_Say_sweetdreamnice_672", 2, {{5, cue<L>("nuviNiceSay")}, {19, call(&L::sayNiceDone)}}},
    {"Mc_zoom_633", 2, {{3, cue<L>("mamamamaSound")}, {13, call(&L::mamaSayDone)}}},
    {"Babystnd3_4_Say_sweetdream_671",
     2,
     {{4, cue<L>("talk")}, {38, cue<L>("stopTalk")}, {41, call(&L::sweetDreamSayDone)}}},
    {"MC_Zip_649", 2, {{3, cue<L>("noRufoSay")}, {13, call(&L::noSayDone)}}},
    // Counts its passes without setting the counter back; the level does that at its next serve.
    {"Babystnd3_4norma_look_at_cupboard_674", 2, {{9, withLevel<L>([](L& l, LevelClip&) {
                                                       if (++l.loopCntH > 1) l.lookAtRufoCribDone();
                                                   })}}},
    {"Babystnd3_4_Flying_Kiss_Step04_676", 2, {{6, cue<L>("nuviKissSound")}, {19, call(&L::kissToRufoDone)}}},
    {"bro_side_babyslefgdfg_650", 2, {{17, call(&L::sleepingAnimDone)}}},
    {"Babystnd3_4_Halvna_675", 2, {{14, call(&L::moveCribAnimDone)}}},
    {"MC_cupbord_586", 0, {{1, all({stopHere(), childrenOff()})}}},
    {"crib_02step4_600", 0, {{1, all({stopHere(), childrenOff()})}}},
};

} // namespace

const std::vector<ClipRow>& level4Clips() {
    return rows;
}

} // namespace cw
