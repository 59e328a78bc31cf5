#pragma once
// Music and effect ids of Festoria, as compile-time constants (FestoriaSounds::SOUND_CLICK), and its
// catalogue table. The rows live in Festoria.inc.

#include "sound/SoundCatalogue.hpp"

namespace cw {

struct FestoriaSounds {
#define CW_CATALOGUE "sound/catalogues/Festoria.inc"
#include "sound/catalogues/CatalogueIds.inc"
#undef CW_CATALOGUE

    static const SoundCatalogue& table();
};

} // namespace cw
