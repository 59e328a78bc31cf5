#pragma once
// Music and effect ids of Cradlewee1, as compile-time constants
// (Cradlewee1Sounds::SOUND_CLICK), and its catalogue table. The rows live in Cradlewee1.inc.

#include "sound/SoundCatalogue.hpp"

namespace cw {

struct Cradlewee1Sounds {
#define CW_CATALOGUE "sound/catalogues/Cradlewee1.inc"
#include "sound/catalogues/CatalogueIds.inc"
#undef CW_CATALOGUE

    static const SoundCatalogue& table();
};

} // namespace cw
