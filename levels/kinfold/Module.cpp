// The sibling-care episode module's one exported function: registers its library and classes.

#include "Container_Kinfold.hpp"
#include "Kinfold.hpp"
#include "Step1_Kinfold.hpp"
#include "Step2_Kinfold.hpp"
#include "Step3_Kinfold.hpp"
#include "Step4_Kinfold.hpp"
#include "Step_Kinfold.hpp"

#include "episode/EpisodeModule.hpp"
#include "screens/ScreenRegistry.hpp"
#include "shell/ModuleAbi.hpp"

CW_MODULE_EXPORT bool cw_register_module(const char* assetsDir) {
    cw::EpisodeModule module(cw::Kinfold::settings(), cw::Kinfold::statics(), assetsDir);
    if (!module.ok()) return false;
    module.add<cw::Kinfold>("Kinfold");
    module.add<cw::Container_Kinfold>("Container_Kinfold");
    module.add<cw::Step_Kinfold>("Step_Kinfold");
    module.add<cw::Step1_Kinfold>("Step1_Kinfold");
    module.add<cw::Step2_Kinfold>("Step2_Kinfold");
    module.add<cw::Step3_Kinfold>("Step3_Kinfold");
    module.add<cw::Step4_Kinfold>("Step4_Kinfold");
    cw::registerScreens(cw::EpisodeId::Kinfold, cw::Kinfold::statics(), module.library());
    module.addStandInScreens();
    return true;
}
