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
#include "runtime/services/ModuleApi.hpp"
#include "screens/ScreenRegistry.hpp"

namespace cw::cookaroo {
namespace {

bool registerModule(const char* assetsDir, rt::Levels levels) {
    EpisodeModule module(Cookaroo::settings(), Cookaroo::statics(), assetsDir, levels);
    // A module that failed to set up ends here, before this function registers a clip, class or
    // screen.
    if (!module.ok()) return false;
    registerKitchenClips(module.library());
    module.add<Cookaroo>("Cookaroo");
    module.add<Container_Cookaroo>("Container_Cookaroo");
    module.add<Step_Cookaroo>("Step_Cookaroo");
    module.add<Step1_Cookaroo>("Step1_Cookaroo");
    module.add<Step2_Cookaroo>("Step2_Cookaroo");
    module.add<Step3_Cookaroo>("Step3_Cookaroo");
    module.add<Step4_Cookaroo>("Step4_Cookaroo");
    // The screens get the same statics object and library that the module was built with, so both
    // sides share one state for the episode.
    registerScreens(EpisodeId::Cookaroo, Cookaroo::statics(), module.library());
    return true;
}

} // namespace
} // namespace cw::cookaroo

// The entry sits outside the namespace and only forwards to registerModule; false tells the caller
// that the module could not be set up, true that the clips, classes and screens were all handed
// over.
CW_MODULE_EXPORT bool cw_register_module(const char* assetsDir, rt::Levels levels) {
    return cw::cookaroo::registerModule(assetsDir, levels);
}
