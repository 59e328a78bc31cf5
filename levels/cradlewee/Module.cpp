// The first infant-care episode module's one exported function: registers its library and classes.

#include "Container_Cradlewee.hpp"
#include "Cradlewee.hpp"
#include "Step1_Cradlewee.hpp"
#include "Step2_Cradlewee.hpp"
#include "Step3_Cradlewee.hpp"
#include "Step4_Cradlewee.hpp"
#include "Step_Cradlewee.hpp"

#include "episode/EpisodeModule.hpp"
#include "screens/ScreenRegistry.hpp"
#include "shell/ModuleAbi.hpp"

CW_MODULE_EXPORT bool cw_register_module(const char* assetsDir) {
    cw::EpisodeModule module(cw::Cradlewee::settings(), cw::Cradlewee::statics(), assetsDir);
    if (!module.ok()) return false;
    module.add<cw::Cradlewee>("Cradlewee");
    module.add<cw::Container_Cradlewee>("Container_Cradlewee");
    module.add<cw::Step_Cradlewee>("Step_Cradlewee");
    module.add<cw::Step1_Cradlewee>("Step1_Cradlewee");
    module.add<cw::Step2_Cradlewee>("Step2_Cradlewee");
    module.add<cw::Step3_Cradlewee>("Step3_Cradlewee");
    module.add<cw::Step4_Cradlewee>("Step4_Cradlewee");
    cw::registerScreens(cw::EpisodeId::Cradlewee, cw::Cradlewee::statics(), module.library());
    module.addStandInScreens();
    return true;
}
