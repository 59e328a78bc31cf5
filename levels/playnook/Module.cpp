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

CW_MODULE_EXPORT bool cw_register_module(const char* assetsDir) {
    cw::EpisodeModule module(cw::Playnook::settings(), cw::Playnook::statics(), assetsDir);
    if (!module.ok()) return false;
    module.add<cw::Playnook>("Playnook");
    module.add<cw::Container_Playnook>("Container_Playnook");
    module.add<cw::Step_Playnook>("Step_Playnook");
    module.add<cw::Step1_Playnook>("Step1_Playnook");
    module.add<cw::Step2_Playnook>("Step2_Playnook");
    module.add<cw::Step3_Playnook>("Step3_Playnook");
    module.add<cw::Step4_Playnook>("Step4_Playnook");
    module.add<cw::Step5_Playnook>("Step5_Playnook");
    cw::ClipShelf shelf(module.library());
    cw::registerHudClips(shelf);
    cw::registerLevel1Clips(shelf);
    cw::registerLevel2Clips(shelf);
    cw::registerLevel3Clips(shelf);
    cw::registerLevel4Clips(shelf);
    cw::registerLevel5Clips(shelf);
    cw::registerRoomClips(shelf);
    cw::registerScreens(cw::EpisodeId::Playnook, cw::Playnook::statics(), module.library());
    module.addStandInScreens();
    return true;
}
