#pragma once
// Music and effect ids of Kinouting, as compile-time constants
// (KinoutingSounds::SOUND_CLICK), and its catalogue table. The rows live in Kinouting.inc.

#include "sound/SoundCatalogue.hpp"

namespace cw {

struct KinoutingSounds {
#define CW_CATALOGUE "sound/catalogues/Kinouting.inc"
#include "sound/catalogues/CatalogueIds.inc"
#undef CW_CATALOGUE

    static const SoundCatalogue& table();
};

} // namespace cw
