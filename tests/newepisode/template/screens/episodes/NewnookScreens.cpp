/*
 * Registers Newnook's screen classes with the module's library through one registrar, which
 * carries the screen row, the statics and the library for all of them. The names are text typed
 * beside each type, so renaming a C++ class does not change the name it is registered under.
 */
#include "screens/episodes/NewnookScreens.hpp"

#include "screens/ScreenRegistrar.hpp"

namespace cw {

void registerNewnookScreens(EpisodeStatics& statics, const rt::LibraryPtr& library) {
    ScreenRegistrar r(screensOfNewnook(), statics, library);
    r.add<Welcome_Newnook>("Welcome_Newnook");
    r.add<Tutorial_Newnook>("Tutorial_Newnook");
    r.add<Instruction_Newnook>("Instruction_Newnook");
    r.add<CreditScreen_Newnook>("CreditScreen_Newnook");
    r.add<PauseScreen_Newnook>("PauseScreen_Newnook");
    r.add<YouWin_Newnook>("YouWin_Newnook");
    r.add<YouLose_Newnook>("YouLose_Newnook");
    r.add<ExitScreen_Newnook>("ExitScreen_Newnook");
    r.add<SoundSymbol_Newnook>("SoundSymbol_Newnook");
    r.add<SoundSymbol1_Newnook>("SoundSymbol1_Newnook");
    r.add<NVLogo_Newnook>("NVLogo_Newnook");
    r.addClips();
}

} // namespace cw
