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

namespace cw::kinouting {
namespace {

// Puts the document, the container, the level base, the four levels, the clips and the screens on
// the module's one library. Returns false, with no class added, when the module did not come up.
bool registerModule(const char* assetsDir, rt::Levels levels) {
    EpisodeModule module(Kinouting::settings(), Kinouting::statics(), assetsDir, levels);
    if (!module.ok()) return false;
    module.add<Kinouting>("Kinouting");
    // The settings row carries the names Container_Kinouting and Step_Kinouting as strings too, so
    // a rename has to be made in both places.
    module.add<Container_Kinouting>("Container_Kinouting");
    module.add<Step_Kinouting>("Step_Kinouting");
    module.add<Step1_Kinouting>("Step1_Kinouting");
    module.add<Step2_Kinouting>("Step2_Kinouting");
    module.add<Step3_Kinouting>("Step3_Kinouting");
    module.add<Step4_Kinouting>("Step4_Kinouting");
    registerOutingBehaviours(module.library());
    registerScreens(EpisodeId::Kinouting, Kinouting::statics(), module.library());
    return true;
}

} // namespace
} // namespace cw::kinouting

// Stands outside the namespace and only forwards; the result tells the caller whether the
// registration took place.
CW_MODULE_EXPORT bool cw_register_module(const char* assetsDir, rt::Levels levels) {
    return cw::kinouting::registerModule(assetsDir, levels);
}
