/*
 * Enters Kinmuddle's screen classes into one library under their symbol names, then has the
 * registrar add the clips.
 */
#include "screens/episodes/KinmuddleScreens.hpp"

#include "screens/ScreenRegistrar.hpp"

namespace cw {

void registerKinmuddleScreens(EpisodeStatics& statics, const rt::LibraryPtr& library) {
    ScreenRegistrar r(screensOfKinmuddle(), statics, library);
    r.add<Welcome_Kinmuddle>("Welcome_Kinmuddle");
    r.add<Tutorial_Kinmuddle>("Tutorial_Kinmuddle");
    r.add<Instruction_Kinmuddle>("Instruction_Kinmuddle");
    r.add<CreditScreen_Kinmuddle>("CreditScreen_Kinmuddle");
    r.add<PauseScreen_Kinmuddle>("PauseScreen_Kinmuddle");
    r.add<YouWin_Kinmuddle>("YouWin_Kinmuddle");
    r.add<YouLose_Kinmuddle>("YouLose_Kinmuddle");
    r.add<ExitScreen_Kinmuddle>("ExitScreen_Kinmuddle");
    r.add<SoundSymbol_Kinmuddle>("SoundSymbol_Kinmuddle");
    r.add<SoundSymbol1_Kinmuddle>("SoundSymbol1_Kinmuddle");
    r.add<NVLogo_Kinmuddle>("NVLogo_Kinmuddle");
    // Takes no arguments, so it can only work from what the registrar was given; Kinmuddle's row
    // holds two links and one clip.
    r.addClips();
}

} // namespace cw
