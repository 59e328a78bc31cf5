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

namespace cw::cradlewee1 {
namespace {

// Registers the symbols that have behaviour, each under its name and tied to this module's
// library: the popup, the wish bubbles and the clip rows.
void registerClips(const EpisodeModule& module) {
    auto& space = rt::ClassSpace::shared();
    space.registerClass<LevelEndPopup>("Levelup_381", module.library());
    // The kit's bubble, its picture drawn only while it stands open.
    for (const char* bubble : wishBubbleSymbols())
        space.registerClass(
            bubble, [] { return std::make_shared<WishBubble>(true); }, module.library());
    // Takes the tables by address, so nothing is copied here; they are statics and outlive the
    // local module object.
    for (const auto* table : {&level1Clips(), &level2Clips(), &level3Clips(), &level4Clips()})
        registerClipTable(*table, Cradlewee1::statics(), module.library());
}

bool registerModule(const char* assetsDir, rt::Levels levels) {
    EpisodeModule module(Cradlewee1::settings(), Cradlewee1::statics(), assetsDir, levels);
    // Leaves before the first class is registered, so a failed module adds no classes, clips or
    // screens.
    if (!module.ok()) return false;
    module.add<Cradlewee1>("Cradlewee1");
    // This name and "Step_Cradlewee1" also stand as strings in cradlewee1Settings(), so a rename
    // has to be made in both places.
    module.add<Container_Cradlewee1>("Container_Cradlewee1");
    module.add<Step_Cradlewee1>("Step_Cradlewee1");
    module.add<Step1_Cradlewee1>("Step1_Cradlewee1");
    module.add<Step2_Cradlewee1>("Step2_Cradlewee1");
    module.add<Step3_Cradlewee1>("Step3_Cradlewee1");
    module.add<Step4_Cradlewee1>("Step4_Cradlewee1");
    registerClips(module);
    // The screens get the same statics as the document and the clips, which is how they all see
    // one current level and score.
    registerScreens(EpisodeId::Cradlewee1, Cradlewee1::statics(), module.library());
    return true;
}

} // namespace
} // namespace cw::cradlewee1

// Stands outside the namespace and passes the result straight on: false means that the module
// could not be set up.
CW_MODULE_EXPORT bool cw_register_module(const char* assetsDir, rt::Levels levels) {
    return cw::cradlewee1::registerModule(assetsDir, levels);
}
