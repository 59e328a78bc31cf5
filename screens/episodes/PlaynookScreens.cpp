/*
 * Fills Playnook's screen table by handing each screen class, under its own class name, to a
 * registrar built from the episode's row, its statics and its library.
 */
#include "screens/episodes/PlaynookScreens.hpp"

#include "screens/ScreenRegistrar.hpp"

namespace cw {

void registerPlaynookScreens(EpisodeStatics& statics, const rt::LibraryPtr& library) {
    ScreenRegistrar r(screensOfPlaynook(), statics, library);
    // The string and the template argument have to change together: the text is the name the class
    // is registered under.
    r.add<Welcome_Playnook>("Welcome_Playnook");
    r.add<Tutorial_Playnook>("Tutorial_Playnook");
    r.add<Instruction_Playnook>("Instruction_Playnook");
    r.add<CreditScreen_Playnook>("CreditScreen_Playnook");
    r.add<SettingScreen_Playnook>("SettingScreen_Playnook");
    r.add<PauseScreen_Playnook>("PauseScreen_Playnook");
    r.add<YouWin_Playnook>("YouWin_Playnook");
    r.add<YouLose_Playnook>("YouLose_Playnook");
    r.add<ExitScreen_Playnook>("ExitScreen_Playnook");
    r.add<SoundSymbol_Playnook>("SoundSymbol_Playnook");
    r.add<SoundSymbol1_Playnook>("SoundSymbol1_Playnook");
    r.add<NVLogo_Playnook>("NVLogo_Playnook");
    r.addClips();
}

} // namespace cw
