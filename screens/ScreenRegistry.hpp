#pragma once
// What an episode module calls from its registration function to put its real screens in the class
// space:
//
//     cw::registerScreens(cw::EpisodeId::Cookaroo, cw::Cookaroo::statics(), module.library());
//
// It registers the episode's screen classes (Welcome_Cookaroo ... ExitScreen_Cookaroo), its music and
// effects toggles, its family logo, and the link and animation clips its screens' art places.

#include "screens/EpisodeId.hpp"

#include "runtime/Fwd.hpp"

namespace cw {

struct EpisodeScreens;
struct EpisodeStatics;

void registerScreens(EpisodeId id, EpisodeStatics& statics, const rt::LibraryPtr& library);
// The row of the episode's screens.
const EpisodeScreens& screensOf(EpisodeId id);

} // namespace cw
