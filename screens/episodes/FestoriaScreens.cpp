/*
 * Registers Festoria's screen classes by name, the settings and exit screens included, with one
 * registrar built on the episode's row, statics and library.
 */
#include "screens/episodes/FestoriaScreens.hpp"

#include "screens/ScreenRegistrar.hpp"

namespace cw {

void registerFestoriaScreens(EpisodeStatics& statics, const rt::LibraryPtr& library) {
    ScreenRegistrar r(screensOfFestoria(), statics, library);
    // The episode name leads in these strings, except in ExitScreen_Festoria and NVLogo_Festoria,
    // where it comes last as in the class names; keep each string spelled as its class.
    r.add<Festoria_Welcome>("Festoria_Welcome");
    r.add<Festoria_Tutorial>("Festoria_Tutorial");
    r.add<Festoria_Instruction>("Festoria_Instruction");
    r.add<Festoria_CreditScreen>("Festoria_CreditScreen");
    r.add<Festoria_SettingScreen>("Festoria_SettingScreen");
    r.add<Festoria_PauseScreen>("Festoria_PauseScreen");
    r.add<Festoria_YouWin>("Festoria_YouWin");
    r.add<Festoria_YouLose>("Festoria_YouLose");
    r.add<ExitScreen_Festoria>("ExitScreen_Festoria");
    r.add<Festoria_SoundSymbol>("Festoria_SoundSymbol");
    r.add<Festoria_SoundSymbol1>("Festoria_SoundSymbol1");
    r.add<NVLogo_Festoria>("NVLogo_Festoria");
    r.addClips();
}

} // namespace cw
