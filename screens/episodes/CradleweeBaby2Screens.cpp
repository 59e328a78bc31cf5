/*
 * Registers CradleweeBaby2's screen classes by name with one registrar built on the episode's row;
 * no exit screen is among them, and the row sets none either.
 */
#include "screens/episodes/CradleweeBaby2Screens.hpp"

#include "screens/ScreenRegistrar.hpp"

namespace cw {

void registerCradleweeBaby2Screens(EpisodeStatics& statics, const rt::LibraryPtr& library) {
    ScreenRegistrar r(screensOfCradleweeBaby2(), statics, library);
    r.add<Welcome_CradleweeBaby2>("Welcome_CradleweeBaby2");
    r.add<Tutorial_CradleweeBaby2>("Tutorial_CradleweeBaby2");
    r.add<Instruction_CradleweeBaby2>("Instruction_CradleweeBaby2");
    r.add<CreditScreen_CradleweeBaby2>("CreditScreen_CradleweeBaby2");
    r.add<SettingScreen_CradleweeBaby2>("SettingScreen_CradleweeBaby2");
    r.add<PauseScreen_CradleweeBaby2>("PauseScreen_CradleweeBaby2");
    r.add<YouWin_CradleweeBaby2>("YouWin_CradleweeBaby2");
    r.add<YouLose_CradleweeBaby2>("YouLose_CradleweeBaby2");
    r.add<SoundSymbol_CradleweeBaby2>("SoundSymbol_CradleweeBaby2");
    r.add<SoundSymbol1_CradleweeBaby2>("SoundSymbol1_CradleweeBaby2");
    r.add<NVLogo_CradleweeBaby2>("NVLogo_CradleweeBaby2");
    // The star row, the laughing clips and the link buttons have no class of their own, so none of
    // the calls above names them.
    r.addClips();
}

} // namespace cw
