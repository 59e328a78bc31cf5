#pragma once
// Music and effect ids of Newnook, as compile-time constants (NewnookSounds::SOUND_CLICK),
// and its catalogue table. The rows live in Newnook.inc.

#include "sound/SoundCatalogue.hpp"

namespace cw {

struct NewnookSounds {
#define CW_CATALOGUE "sound/catalogues/Newnook.inc"
#include "sound/catalogues/CatalogueIds.inc"
#undef CW_CATALOGUE

    static const SoundCatalogue& table();
};

} // namespace cw
