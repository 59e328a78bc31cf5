#pragma once
// The birthday party's clips, written in the clip steps: the curtain, the tray, the poses of the six
// characters, the stroller's entries and the toy fairy.

#include "episode/clip/ClipSteps.hpp"

namespace cw::festoria {

// Registers them with the episode's library under their symbols' names.
void registerBirthdayPartyClips(const rt::LibraryPtr& library);

} // namespace cw::festoria
