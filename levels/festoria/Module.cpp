// The party episode module's one exported function: registers its library and classes.

#include "Festoria.hpp"
#include "FestoriaClips.hpp"
#include "Festoria_Container.hpp"
#include "Festoria_MiniStep.hpp"
#include "Festoria_Step.hpp"
#include "Festoria_Step1.hpp"
#include "Festoria_Step2.hpp"
#include "Festoria_Step3.hpp"
#include "Festoria_Step4.hpp"
#include "Festoria_Step5.hpp"
#include "Festoria_Step6.hpp"
#include "PartyPopup.hpp"

#include "episode/EpisodeModule.hpp"
#include "episode/kit/WishBubble.hpp"
#include "runtime/services/ModuleApi.hpp"
#include "screens/ScreenRegistry.hpp"

namespace cw::festoria {
namespace {

// Ties symbol names of this module's library to C++ classes in three groups: the scenes' bubbles,
// the level-up popup and the eight clip tables. A symbol's name has to match the library's
// spelling, since the string is the only link between the two.
void registerClips(const EpisodeModule& module) {
    auto& space = rt::ClassSpace::shared();
    // The scenes' bubbles draw their wish only while open.
    for (const char* bubble :
         {"hintbubble1copy2_177", "hintbubble1_394", "hintbubble2_192", "hintbubbleAunty_208",
          "hintbubble_st6_1673", "hintbubble_kaylamiacopy3_1687", "hintbubble_kaylamiacopy4_1678",
          "hintbubble_kaylamiacopy5_1685", "hintbubble_st6auntycopy_1680", "hintbubble_kaylamiacopy6_1689",
          "hintbubble_st2_844", "hintbubble_st2rufo_661", "hintbubble_st2copy2_845", "hintbubble_st2copy_636",
          "hintbubble_st3_1113", "hintbubble_st5_1256", "hintbubble_st5mom_1254"})
        space.registerClass(
            bubble, [] { return std::make_shared<WishBubble>(true); }, module.library());
    // Only the popup itself is bound here. Its star row, star_appe4_002_401, is a row of
    // livingRoomClips(), so that table must be registered for the popup's stars to work.
    space.registerClass<PartyPopup>("Levelup_396", module.library());
    for (const auto* table : {&cardHouseClips(), &livingRoomClips(), &rufoPartClips(), &bedroomClips(),
                              &bathClips(), &dressingClips(), &hairSalonClips(), &birthdayPartyClips()})
        registerClipTable(*table, Festoria::statics(), module.library());
}

// A module that is not ok ends here with false, before a class, clip or screen is added below.
// Otherwise the classes go in first, then the clips, then the screens, all against the same
// library and the one Festoria::statics() object.
bool registerModule(const char* assetsDir, rt::Levels levels) {
    EpisodeModule module(Festoria::settings(), Festoria::statics(), assetsDir, levels);
    if (!module.ok()) return false;
    module.add<Festoria>("Festoria");
    module.add<Festoria_Container>("Festoria_Container");
    module.add<Festoria_Step>("Festoria_Step");
    module.add<Festoria_Step1>("Festoria_Step1");
    module.add<Festoria_MiniStep>("Festoria_MiniStep");
    module.add<Festoria_Step2>("Festoria_Step2");
    module.add<Festoria_Step3>("Festoria_Step3");
    module.add<Festoria_Step4>("Festoria_Step4");
    module.add<Festoria_Step5>("Festoria_Step5");
    module.add<Festoria_Step6>("Festoria_Step6");
    registerClips(module);
    registerScreens(EpisodeId::Festoria, Festoria::statics(), module.library());
    return true;
}

} // namespace
} // namespace cw::festoria

// Stands outside the namespaces and hands both arguments on unchanged. The caller can tell from
// false that none of the party's classes were added.
CW_MODULE_EXPORT bool cw_register_module(const char* assetsDir, rt::Levels levels) {
    return cw::festoria::registerModule(assetsDir, levels);
}
