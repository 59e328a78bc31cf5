#pragma once
// Music and effect ids of CradleweeBaby2, as compile-time constants
// (CradleweeBaby2Sounds::SOUND_CLICK), and its catalogue table. The rows live in CradleweeBaby2.inc.

#include "sound/SoundCatalogue.hpp"

namespace cw {

struct CradleweeBaby2Sounds {
#define CW_CATALOGUE "sound/catalogues/CradleweeBaby2.inc"
#include "sound/catalogues/CatalogueIds.inc"
#undef CW_CATALOGUE

    static const SoundCatalogue& table();
};

} // namespace cw
