// The sibling-quarrel episode module's one exported function: registers its library and classes.

#include "Container_Kinmuddle.hpp"
#include "Kinmuddle.hpp"
#include "Step1_Kinmuddle.hpp"
#include "Step2_Kinmuddle.hpp"
#include "Step3_Kinmuddle.hpp"
#include "Step4_Kinmuddle.hpp"
#include "Step_Kinmuddle.hpp"

#include "episode/EpisodeModule.hpp"
#include "screens/ScreenRegistry.hpp"
#include "shell/ModuleAbi.hpp"

CW_MODULE_EXPORT bool cw_register_module(const char* assetsDir) {
    cw::EpisodeModule module(cw::Kinmuddle::settings(), cw::Kinmuddle::statics(), assetsDir);
    if (!module.ok()) return false;
    module.add<cw::Kinmuddle>("Kinmuddle");
    module.add<cw::Container_Kinmuddle>("Container_Kinmuddle");
    module.add<cw::Step_Kinmuddle>("Step_Kinmuddle");
    module.add<cw::Step1_Kinmuddle>("Step1_Kinmuddle");
    module.add<cw::Step2_Kinmuddle>("Step2_Kinmuddle");
    module.add<cw::Step3_Kinmuddle>("Step3_Kinmuddle");
    module.add<cw::Step4_Kinmuddle>("Step4_Kinmuddle");
    cw::registerScreens(cw::EpisodeId::Kinmuddle, cw::Kinmuddle::statics(), module.library());
    module.addStandInScreens();
    return true;
}
