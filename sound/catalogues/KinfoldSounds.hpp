#pragma once
// Music and effect ids of Kinfold, as compile-time constants (KinfoldSounds::SOUND_CLICK),
// and its catalogue table. The rows live in Kinfold.inc.

#include "sound/SoundCatalogue.hpp"

namespace cw {

struct KinfoldSounds {
#define CW_CATALOGUE "sound/catalogues/Kinfold.inc"
#include "sound/catalogues/CatalogueIds.inc"
#undef CW_CATALOGUE

    static const SoundCatalogue& table();
};

} // namespace cw
