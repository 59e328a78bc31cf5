/*
 * Puts Cookaroo's screen classes and its two sound toggles in the class space under their names,
 * then adds the link and animation clips of its row. The registrar is a local, but the factories
 * it creates keep a reference to the statics, which must therefore outlive them.
 */
#include "screens/episodes/CookarooScreens.hpp"

#include "screens/ScreenRegistrar.hpp"

namespace cw {

void registerCookarooScreens(EpisodeStatics& statics, const rt::LibraryPtr& library) {
    ScreenRegistrar r(screensOfCookaroo(), statics, library);
    // The compiler does not check the string against the class, so a misspelt name shows only at
    // run time.
    r.add<Welcome_Cookaroo>("Welcome_Cookaroo");
    r.add<Tutorial_Cookaroo>("Tutorial_Cookaroo");
    r.add<Instruction_Cookaroo>("Instruction_Cookaroo");
    r.add<CreditScreen_Cookaroo>("CreditScreen_Cookaroo");
    r.add<SettingScreen_Cookaroo>("SettingScreen_Cookaroo");
    r.add<PauseScreen_Cookaroo>("PauseScreen_Cookaroo");
    r.add<YouWin_Cookaroo>("YouWin_Cookaroo");
    r.add<YouLose_Cookaroo>("YouLose_Cookaroo");
    r.add<ExitScreen_Cookaroo>("ExitScreen_Cookaroo");
    r.add<SoundSymbol_Cookaroo>("SoundSymbol_Cookaroo");
    r.add<SoundSymbol1_Cookaroo>("SoundSymbol1_Cookaroo");
    r.addClips();
}

} // namespace cw
