/*
 * Ties each screen class of Cradlewee1 to the string name it is registered under, through one
 * registrar that is given the episode's row, its statics and the library.
 */
#include "screens/episodes/Cradlewee1Screens.hpp"

#include "screens/ScreenRegistrar.hpp"

namespace cw {

void registerCradlewee1Screens(EpisodeStatics& statics, const rt::LibraryPtr& library) {
    ScreenRegistrar r(screensOfCradlewee1(), statics, library);
    // The compiler doesn't compare the string with the class, so a slip in either still builds;
    // rename both together.
    r.add<Welcome_Cradlewee1>("Welcome_Cradlewee1");
    r.add<Tutorial_Cradlewee1>("Tutorial_Cradlewee1");
    r.add<Instruction_Cradlewee1>("Instruction_Cradlewee1");
    r.add<CreditScreen_Cradlewee1>("CreditScreen_Cradlewee1");
    r.add<SettingScreen_Cradlewee1>("SettingScreen_Cradlewee1");
    r.add<PauseScreen_Cradlewee1>("PauseScreen_Cradlewee1");
    r.add<YouWin_Cradlewee1>("YouWin_Cradlewee1");
    r.add<YouLose_Cradlewee1>("YouLose_Cradlewee1");
    r.add<ExitScreen_Cradlewee1>("ExitScreen_Cradlewee1");
    r.add<SoundSymbol_Cradlewee1>("SoundSymbol_Cradlewee1");
    r.add<SoundSymbol1_Cradlewee1>("SoundSymbol1_Cradlewee1");
    r.add<NVLogo_Cradlewee1>("NVLogo_Cradlewee1");
    r.addClips();
}

} // namespace cw
