#pragma once
// The two functions by which the registry reaches each episode of levels/Episodes.inc, named after its
// code name and defined in that episode's files under screens/episodes/:
//   screensOf<Name>()          the row of its screens (<Name>ScreenData.cpp)
//   register<Name>Screens(...) puts its screen classes and clips in the class space (<Name>Screens.cpp)

#include "runtime/Fwd.hpp"

namespace cw {

struct EpisodeScreens;
struct EpisodeStatics;

#define CW_EPISODE(Name, menu, linked)                                                                       \
    const EpisodeScreens& screensOf##Name();                                                                 \
    void register##Name##Screens(EpisodeStatics& statics, const rt::LibraryPtr& library);
#include "levels/Episodes.inc"
#undef CW_EPISODE

} // namespace cw
