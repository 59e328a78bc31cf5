// The Kinfold module's one exported function: registers its library and classes.

#include "Container_Kinfold.hpp"
#include "Kinfold.hpp"
#include "KinfoldLevels.hpp"
#include "Step_Kinfold.hpp"

#include "episode/EpisodeModule.hpp"
#include "runtime/services/ModuleApi.hpp"
#include "screens/ScreenRegistry.hpp"

CW_MODULE_EXPORT bool cw_register_module(const char* assetsDir) {
    cw::EpisodeModule module(cw::Kinfold::settings(), cw::Kinfold::statics(), assetsDir);
    if (!module.ok()) return false;
    module.add<cw::Kinfold>("Kinfold");
    module.add<cw::Container_Kinfold>("Container_Kinfold");
    module.add<cw::Step_Kinfold>("Step_Kinfold");
    cw::registerKinfoldLevels(module);
    cw::registerScreens(cw::EpisodeId::Kinfold, cw::Kinfold::statics(), module.library());
    module.addStandInScreens();
    return true;
}
