#pragma once
// Music and effect ids of Cradlewee, as compile-time constants
// (CradleweeSounds::SOUND_CLICK), and its catalogue table. The rows live in Cradlewee.inc.

#include "sound/SoundCatalogue.hpp"

namespace cw {

struct CradleweeSounds {
#define CW_CATALOGUE "sound/catalogues/Cradlewee.inc"
#include "sound/catalogues/CatalogueIds.inc"
#undef CW_CATALOGUE

    static const SoundCatalogue& table();
};

} // namespace cw
