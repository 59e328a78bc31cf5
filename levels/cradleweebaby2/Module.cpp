// The third infant-care episode module's one exported function: registers its library and classes.

#include "Container_CradleweeBaby2.hpp"
#include "CradleweeBaby2.hpp"
#include "Step1_CradleweeBaby2.hpp"
#include "Step2_CradleweeBaby2.hpp"
#include "Step3_CradleweeBaby2.hpp"
#include "Step4_CradleweeBaby2.hpp"
#include "Step5_CradleweeBaby2.hpp"
#include "Step_CradleweeBaby2.hpp"

#include "episode/EpisodeModule.hpp"
#include "screens/ScreenRegistry.hpp"
#include "shell/ModuleAbi.hpp"

CW_MODULE_EXPORT bool cw_register_module(const char* assetsDir) {
    cw::EpisodeModule module(cw::CradleweeBaby2::settings(), cw::CradleweeBaby2::statics(), assetsDir);
    if (!module.ok()) return false;
    module.add<cw::CradleweeBaby2>("CradleweeBaby2");
    module.add<cw::Container_CradleweeBaby2>("Container_CradleweeBaby2");
    module.add<cw::Step_CradleweeBaby2>("Step_CradleweeBaby2");
    module.add<cw::Step1_CradleweeBaby2>("Step1_CradleweeBaby2");
    module.add<cw::Step2_CradleweeBaby2>("Step2_CradleweeBaby2");
    module.add<cw::Step3_CradleweeBaby2>("Step3_CradleweeBaby2");
    module.add<cw::Step4_CradleweeBaby2>("Step4_CradleweeBaby2");
    module.add<cw::Step5_CradleweeBaby2>("Step5_CradleweeBaby2");
    cw::registerScreens(cw::EpisodeId::CradleweeBaby2, cw::CradleweeBaby2::statics(), module.library());
    module.addStandInScreens();
    return true;
}
