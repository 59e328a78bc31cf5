/*
 * Registers what the episode's module needs before its levels can be built: the level and popup
 * classes under their names, a bubble maker for each listed symbol, and the clip tables with the
 * module's library and the episode's statics.
 */
#include "KinfoldLevels.hpp"

#include "Kinfold.hpp"
#include "KinfoldClipTables.hpp"
#include "Levelup_325.hpp"
#include "Step1_Kinfold.hpp"
#include "Step2_Kinfold.hpp"
#include "Step3_Kinfold.hpp"
#include "Step4_Kinfold.hpp"

#include "episode/EpisodeModule.hpp"
#include "episode/kit/WishBubble.hpp"

namespace cw::kinfold {

void registerKinfoldLevels(EpisodeModule& module) {
    module.add<Step1_Kinfold>("Step1_Kinfold");
    module.add<Step2_Kinfold>("Step2_Kinfold");
    module.add<Step3_Kinfold>("Step3_Kinfold");
    module.add<Step4_Kinfold>("Step4_Kinfold");
    module.add<Levelup_325>("Levelup_325");
    // The bubbles draw their wish only while open.
    for (const char* bubble :
         {"hintbubblenuvi_317", "hintbubble1_301", "hintbubble1copy_304", "hintbubblenuvicopy_529",
          "hintbubble1copy2_526", "hintbubblenuvicopy2_807", "hintbubble1copy3_789", "hintbubble1copy4_809",
          "hintbubblenuvist4_948", "hintbubble1copy5_951"})
        rt::ClassSpace::shared().registerClass(
            bubble, [] { return std::make_shared<WishBubble>(true); }, module.library());
    // The loop holds pointers to the tables, which works because each function returns a reference
    // to a static vector. A new table has to be added to this list to be registered.
    for (const auto* table : {&level1Clips(), &level2Clips(), &level3Clips(), &level4Clips()})
        registerClipTable(*table, Kinfold::statics(), module.library());
}

} // namespace cw::kinfold
