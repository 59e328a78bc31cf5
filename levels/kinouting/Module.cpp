// The Kinouting module's one exported function: registers its library and classes.

#include "Container_Kinouting.hpp"
#include "Kinouting.hpp"
#include "OutingClipTables.hpp"
#include "Step1_Kinouting.hpp"
#include "Step2_Kinouting.hpp"
#include "Step3_Kinouting.hpp"
#include "Step4_Kinouting.hpp"
#include "Step_Kinouting.hpp"

#include "episode/EpisodeModule.hpp"
#include "runtime/services/ModuleApi.hpp"
#include "screens/ScreenRegistry.hpp"

CW_MODULE_EXPORT bool cw_register_module(const char* assetsDir) {
    cw::EpisodeModule module(cw::Kinouting::settings(), cw::Kinouting::statics(), assetsDir);
    if (!module.ok()) return false;
    module.add<cw::Kinouting>("Kinouting");
    module.add<cw::Container_Kinouting>("Container_Kinouting");
    module.add<cw::Step_Kinouting>("Step_Kinouting");
    module.add<cw::Step1_Kinouting>("Step1_Kinouting");
    module.add<cw::Step2_Kinouting>("Step2_Kinouting");
    module.add<cw::Step3_Kinouting>("Step3_Kinouting");
    module.add<cw::Step4_Kinouting>("Step4_Kinouting");
    cw::registerOutingBehaviours(module.library());
    cw::registerScreens(cw::EpisodeId::Kinouting, cw::Kinouting::statics(), module.library());
    module.addStandInScreens();
    return true;
}
