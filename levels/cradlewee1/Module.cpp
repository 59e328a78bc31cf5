// The Cradlewee1 module's one exported function: registers its library and classes.

#include "Container_Cradlewee1.hpp"
#include "Cradlewee1.hpp"
#include "Cradlewee1Clips.hpp"
#include "LevelEndPopup.hpp"
#include "Step1_Cradlewee1.hpp"
#include "Step2_Cradlewee1.hpp"
#include "Step3_Cradlewee1.hpp"
#include "Step4_Cradlewee1.hpp"
#include "Step_Cradlewee1.hpp"

#include "episode/EpisodeModule.hpp"
#include "episode/kit/WishBubble.hpp"
#include "runtime/services/ModuleApi.hpp"
#include "screens/ScreenRegistry.hpp"

namespace {

void registerClips(const cw::EpisodeModule& module) {
    auto& space = rt::ClassSpace::shared();
    space.registerClass<cw::LevelEndPopup>("Levelup_381", module.library());
    // The kit's bubble, its picture drawn only while it stands open.
    for (const char* bubble : cw::wishBubbleSymbols())
        space.registerClass(
            bubble, [] { return std::make_shared<cw::WishBubble>(true); }, module.library());
    for (const auto* table : {&cw::level1Clips(), &cw::level2Clips(), &cw::level3Clips(), &cw::level4Clips()})
        cw::registerClipTable(*table, cw::Cradlewee1::statics(), module.library());
}

} // namespace

CW_MODULE_EXPORT bool cw_register_module(const char* assetsDir) {
    cw::EpisodeModule module(cw::Cradlewee1::settings(), cw::Cradlewee1::statics(), assetsDir);
    if (!module.ok()) return false;
    module.add<cw::Cradlewee1>("Cradlewee1");
    module.add<cw::Container_Cradlewee1>("Container_Cradlewee1");
    module.add<cw::Step_Cradlewee1>("Step_Cradlewee1");
    module.add<cw::Step1_Cradlewee1>("Step1_Cradlewee1");
    module.add<cw::Step2_Cradlewee1>("Step2_Cradlewee1");
    module.add<cw::Step3_Cradlewee1>("Step3_Cradlewee1");
    module.add<cw::Step4_Cradlewee1>("Step4_Cradlewee1");
    registerClips(module);
    cw::registerScreens(cw::EpisodeId::Cradlewee1, cw::Cradlewee1::statics(), module.library());
    module.addStandInScreens();
    return true;
}
