/*
 * Makes Kinouting's screens available to a library by symbol name, each bound to its own class.
 */
#include "screens/episodes/KinoutingScreens.hpp"

#include "screens/ScreenRegistrar.hpp"

namespace cw {

void registerKinoutingScreens(EpisodeStatics& statics, const rt::LibraryPtr& library) {
    ScreenRegistrar r(screensOfKinouting(), statics, library);
    r.add<Welcome_Kinouting>("Welcome_Kinouting");
    r.add<Tutorial_Kinouting>("Tutorial_Kinouting");
    r.add<Instruction_Kinouting>("Instruction_Kinouting");
    r.add<CreditScreen_Kinouting>("CreditScreen_Kinouting");
    // The settings screen has a class here because the row fills its setting part; the exit part
    // is left at its default, and no exit class is registered.
    r.add<SettingScreen_Kinouting>("SettingScreen_Kinouting");
    r.add<PauseScreen_Kinouting>("PauseScreen_Kinouting");
    r.add<YouWin_Kinouting>("YouWin_Kinouting");
    r.add<YouLose_Kinouting>("YouLose_Kinouting");
    r.add<SoundSymbol_Kinouting>("SoundSymbol_Kinouting");
    r.add<SoundSymbol1_Kinouting>("SoundSymbol1_Kinouting");
    r.add<NVLogo_Kinouting>("NVLogo_Kinouting");
    r.addClips();
}

} // namespace cw
