#include "Cradlewee1Clips.hpp"

namespace cw::cradlewee1 {

// The heroine's, the mother's and the doctor's bubbles of the four levels: closed on frame 1, open and
// waiting on "canAct" (frame 3). The brother's bubble of level 2 is a scene clip of its own.
const std::vector<const char*>& wishBubbleSymbols() {
    static const std::vector<const char*> symbols{
        "MC_Fedin_out_368",           "MC_Fedin_outcopy_370",       "MC_Fedin_out_step2_556",
        "MC_Fedin_out_step2copy_560", "MC_Fedin_out_step3nuvu_735", "MC_Fedin_out_step3mom_740",
        "MC_Fedin_out_step4_887",     "MC_Fedin_out_step4mom_889",  "MC_Fedin_out_step4doc_891",
    };
    return symbols;
}

} // namespace cw::cradlewee1
