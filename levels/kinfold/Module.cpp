// The Kinfold module's one exported function: registers its library and classes.

#include "Container_Kinfold.hpp"
#include "Kinfold.hpp"
#include "KinfoldLevels.hpp"
#include "Step_Kinfold.hpp"

#include "episode/EpisodeModule.hpp"
#include "runtime/services/ModuleApi.hpp"
#include "screens/ScreenRegistry.hpp"

namespace cw::kinfold {
namespace {

// Sets the module up in a fixed order: the module object first, then the three general classes,
// the level classes and the screens, which need the module's library. If the object is not ok, it
// returns false before any class is added.
bool registerModule(const char* assetsDir, rt::Levels levels) {
    EpisodeModule module(Kinfold::settings(), Kinfold::statics(), assetsDir, levels);
    if (!module.ok()) return false;
    module.add<Kinfold>("Kinfold");
    module.add<Container_Kinfold>("Container_Kinfold");
    module.add<Step_Kinfold>("Step_Kinfold");
    registerKinfoldLevels(module);
    registerScreens(EpisodeId::Kinfold, Kinfold::statics(), module.library());
    return true;
}

} // namespace
} // namespace cw::kinfold

// Passes the result through unchanged, so the loader sees false when the setup stopped early.
CW_MODULE_EXPORT bool cw_register_module(const char* assetsDir, rt::Levels levels) {
    return cw::kinfold::registerModule(assetsDir, levels);
}
