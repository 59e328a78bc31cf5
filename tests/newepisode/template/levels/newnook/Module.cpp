// The Newnook module's one exported function: registers its library and classes.

#include "Container_Newnook.hpp"
#include "Newnook.hpp"
#include "Step1_Newnook.hpp"
#include "Step_Newnook.hpp"

#include "episode/EpisodeModule.hpp"
#include "episode/kit/LevelUpPopup.hpp"
#include "episode/kit/WishBubble.hpp"
#include "runtime/ClassSpace.hpp"
#include "runtime/services/ModuleApi.hpp"
#include "screens/ScreenRegistry.hpp"

namespace cw::newnook {
namespace {

// Gives back false before any class is registered when the module object is not ok, so a failed
// load leaves none of the names below behind.
bool registerModule(const char* assetsDir, rt::Levels levels) {
    EpisodeModule module(Newnook::settings(), Newnook::statics(), assetsDir, levels);
    if (!module.ok()) return false;
    module.add<Newnook>("Newnook");
    module.add<Container_Newnook>("Container_Newnook");
    module.add<Step_Newnook>("Step_Newnook");
    module.add<Step1_Newnook>("Step1_Newnook");
    auto& space = rt::ClassSpace::shared();
    space.registerClass<WishBubble>("nnBubble", module.library());
    // Registered through a factory because this popup is built with an argument, 0, which the
    // plain form above has no place for.
    space.registerClass(
        "nnPopup", [] { return std::make_shared<LevelUpPopup>(0); }, module.library());
    // The screens get the same statics and library as the level classes, so both work on one
    // shared state.
    registerScreens(EpisodeId::Newnook, Newnook::statics(), module.library());
    return true;
}

} // namespace
} // namespace cw::newnook

// Stands outside the namespaces and forwards, since registerModule has internal linkage and cannot
// be reached from another file.
CW_MODULE_EXPORT bool cw_register_module(const char* assetsDir, rt::Levels levels) {
    return cw::newnook::registerModule(assetsDir, levels);
}
