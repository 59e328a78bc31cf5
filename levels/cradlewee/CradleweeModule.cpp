/*
 * Opens the episode's module, then registers the document, container, level base, levels with
 * their clips, and screens in its library. All of them get the same settings and shared state.
 */
#include "CradleweeModule.hpp"

#include "Container_Cradlewee.hpp"
#include "Cradlewee.hpp"
#include "CradleweeLevels.hpp"
#include "Step_Cradlewee.hpp"

#include "episode/EpisodeModule.hpp"
#include "screens/ScreenRegistry.hpp"

namespace cw::cradlewee {

bool registerCradleweeModule(const char* assetsDir, rt::Levels levels) {
    EpisodeModule module(Cradlewee::settings(), Cradlewee::statics(), assetsDir, levels);
    // Checked before the first add, so a failed module registers nothing.
    if (!module.ok()) return false;
    module.add<Cradlewee>("Cradlewee");
    module.add<Container_Cradlewee>("Container_Cradlewee");
    module.add<Step_Cradlewee>("Step_Cradlewee");
    registerCradleweeLevels(module);
    registerScreens(EpisodeId::Cradlewee, Cradlewee::statics(), module.library());
    return true;
}

} // namespace cw::cradlewee
