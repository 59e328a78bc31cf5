/*
 * Fills the module's library with the episode's level classes, its bubbles and its clip tables,
 * each under the symbol name by which the art refers to it. A renamed symbol therefore has to be
 * changed here or in its table too. The clip tables are also given the episode's shared state.
 */
#include "CradleweeLevels.hpp"

#include "Cradlewee.hpp"
#include "CradleweeBubble.hpp"
#include "LevelClips.hpp"
#include "Levelup_485.hpp"
#include "Step1_Cradlewee.hpp"
#include "Step2_Cradlewee.hpp"
#include "Step3_Cradlewee.hpp"
#include "Step4_Cradlewee.hpp"

#include "episode/EpisodeModule.hpp"

namespace cw::cradlewee {

void registerCradleweeLevels(EpisodeModule& module) {
    module.add<Step1_Cradlewee>("Step1_Cradlewee");
    module.add<Step2_Cradlewee>("Step2_Cradlewee");
    module.add<Step3_Cradlewee>("Step3_Cradlewee");
    module.add<Step4_Cradlewee>("Step4_Cradlewee");
    module.add<Levelup_485>("Levelup_485");
    // Five bubble symbols share one class, as they differ in their art and not in their behaviour.
    for (const char* bubble :
         {"hintanimationhs02_675", "hintanimationthinkingnuviste03_784",
          "hintanimationthinkingnuviste03copy2_851", "hintanimationthinkingnuviste01a_426",
          "hintanimationthinkingnuviste01boy1_430"})
        module.add<CradleweeBubble>(bubble);
    for (const auto* table : {&sharedClips(), &level1Clips(), &level2Clips(), &level3Clips(), &level4Clips()})
        registerClipTable(*table, Cradlewee::statics(), module.library());
}

} // namespace cw::cradlewee
