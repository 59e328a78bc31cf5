#pragma once
// Music and effect ids of Cookaroo, as compile-time constants (CookarooSounds::SOUND_CLICK), and
// its catalogue table. The rows live in Cookaroo.inc.

#include "sound/SoundCatalogue.hpp"

namespace cw {

struct CookarooSounds {
#define CW_CATALOGUE "sound/catalogues/Cookaroo.inc"
#include "sound/catalogues/CatalogueIds.inc"
#undef CW_CATALOGUE

    static const SoundCatalogue& table();
};

} // namespace cw
