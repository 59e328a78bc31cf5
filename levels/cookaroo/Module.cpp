// The kitchen episode module's one exported function: registers its library and classes.

#include "Container_Cookaroo.hpp"
#include "Cookaroo.hpp"
#include "KitchenClips.hpp"
#include "Step1_Cookaroo.hpp"
#include "Step2_Cookaroo.hpp"
#include "Step3_Cookaroo.hpp"
#include "Step4_Cookaroo.hpp"
#include "Step_Cookaroo.hpp"

#include "episode/EpisodeModule.hpp"
#include "screens/ScreenRegistry.hpp"
#include "runtime/services/ModuleApi.hpp"

CW_MODULE_EXPORT bool cw_register_module(const char* assetsDir) {
    cw::EpisodeModule module(cw::Cookaroo::settings(), cw::Cookaroo::statics(), assetsDir);
    if (!module.ok()) return false;
    cw::registerKitchenClips(module.library());
    module.add<cw::Cookaroo>("Cookaroo");
    module.add<cw::Container_Cookaroo>("Container_Cookaroo");
    module.add<cw::Step_Cookaroo>("Step_Cookaroo");
    module.add<cw::Step1_Cookaroo>("Step1_Cookaroo");
    module.add<cw::Step2_Cookaroo>("Step2_Cookaroo");
    module.add<cw::Step3_Cookaroo>("Step3_Cookaroo");
    module.add<cw::Step4_Cookaroo>("Step4_Cookaroo");
    cw::registerScreens(cw::EpisodeId::Cookaroo, cw::Cookaroo::statics(), module.library());
    module.addStandInScreens();
    return true;
}
