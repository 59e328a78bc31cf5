/*
 * Ties each Kinfold screen class to a symbol name in the given library, through a registrar that
 * carries the episode's row and statics.
 */
#include "screens/episodes/KinfoldScreens.hpp"

#include "screens/ScreenRegistrar.hpp"

namespace cw {

// The compiler does not tie the strings to the class names, so a mistyped one still builds.
void registerKinfoldScreens(EpisodeStatics& statics, const rt::LibraryPtr& library) {
    ScreenRegistrar r(screensOfKinfold(), statics, library);
    r.add<Welcome_Kinfold>("Welcome_Kinfold");
    r.add<Tutorial_Kinfold>("Tutorial_Kinfold");
    r.add<Instruction_Kinfold>("Instruction_Kinfold");
    r.add<CreditScreen_Kinfold>("CreditScreen_Kinfold");
    r.add<PauseScreen_Kinfold>("PauseScreen_Kinfold");
    r.add<YouWin_Kinfold>("YouWin_Kinfold");
    r.add<YouLose_Kinfold>("YouLose_Kinfold");
    r.add<ExitScreen_Kinfold>("ExitScreen_Kinfold");
    r.add<SoundSymbol_Kinfold>("SoundSymbol_Kinfold");
    r.add<SoundSymbol1_Kinfold>("SoundSymbol1_Kinfold");
    r.add<NVLogo_Kinfold>("NVLogo_Kinfold");
    r.addClips();
}

} // namespace cw
