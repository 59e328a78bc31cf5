/*
 * Registers Cradlewee's screen classes by name against the episode's row; no settings screen is
 * listed, as the sound toggles stand on the screens themselves.
 */
#include "screens/episodes/CradleweeScreens.hpp"

#include "screens/ScreenRegistrar.hpp"

namespace cw {

void registerCradleweeScreens(EpisodeStatics& statics, const rt::LibraryPtr& library) {
    // If nothing has asked for the row yet, this call builds it; later calls get the same object.
    ScreenRegistrar r(screensOfCradlewee(), statics, library);
    r.add<Welcome_Cradlewee>("Welcome_Cradlewee");
    r.add<Tutorial_Cradlewee>("Tutorial_Cradlewee");
    r.add<Instruction_Cradlewee>("Instruction_Cradlewee");
    r.add<CreditScreen_Cradlewee>("CreditScreen_Cradlewee");
    r.add<PauseScreen_Cradlewee>("PauseScreen_Cradlewee");
    r.add<YouWin_Cradlewee>("YouWin_Cradlewee");
    r.add<YouLose_Cradlewee>("YouLose_Cradlewee");
    r.add<ExitScreen_Cradlewee>("ExitScreen_Cradlewee");
    r.add<SoundSymbol_Cradlewee>("SoundSymbol_Cradlewee");
    r.add<SoundSymbol1_Cradlewee>("SoundSymbol1_Cradlewee");
    r.add<NVLogo_Cradlewee>("NVLogo_Cradlewee");
    r.addClips();
}

} // namespace cw
