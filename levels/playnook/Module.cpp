// The Playnook module's one exported function: registers its library and classes.

#include "Container_Playnook.hpp"
#include "Playnook.hpp"
#include "PlaynookClips.hpp"
#include "Step1_Playnook.hpp"
#include "Step2_Playnook.hpp"
#include "Step3_Playnook.hpp"
#include "Step4_Playnook.hpp"
#include "Step5_Playnook.hpp"
#include "Step_Playnook.hpp"

#include "episode/EpisodeModule.hpp"
#include "runtime/services/ModuleApi.hpp"
#include "screens/ScreenRegistry.hpp"

namespace cw::playnook {
namespace {

bool registerModule(const char* assetsDir, rt::Levels levels) {
    EpisodeModule module(Playnook::settings(), Playnook::statics(), assetsDir, levels);
    // A module that is not ok stops here: no class, clip or screen is registered and the caller
    // gets false.
    if (!module.ok()) return false;
    module.add<Playnook>("Playnook");
    module.add<Container_Playnook>("Container_Playnook");
    module.add<Step_Playnook>("Step_Playnook");
    module.add<Step1_Playnook>("Step1_Playnook");
    module.add<Step2_Playnook>("Step2_Playnook");
    module.add<Step3_Playnook>("Step3_Playnook");
    module.add<Step4_Playnook>("Step4_Playnook");
    module.add<Step5_Playnook>("Step5_Playnook");
    ClipShelf shelf(module.library());
    // One shelf goes through all seven functions in this order. What serve() sets on it stays
    // until the next serve() call, so a function that adds rows without calling serve() first
    // works with the setting of the one before it.
    for (auto* clips : {&registerHudClips, &registerLevel1Clips, &registerLevel2Clips, &registerLevel3Clips,
                        &registerLevel4Clips, &registerLevel5Clips, &registerRoomClips})
        clips(shelf);
    registerScreens(EpisodeId::Playnook, Playnook::statics(), module.library());
    return true;
}

} // namespace
} // namespace cw::playnook

// Stands outside the namespaces because it is the exported entry; it only forwards, and its result
// tells the loader whether the module was registered.
CW_MODULE_EXPORT bool cw_register_module(const char* assetsDir, rt::Levels levels) {
    return cw::playnook::registerModule(assetsDir, levels);
}
