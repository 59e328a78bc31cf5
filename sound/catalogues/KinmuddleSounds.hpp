#pragma once
// Music and effect ids of Kinmuddle, as compile-time constants
// (KinmuddleSounds::SOUND_CLICK), and its catalogue table. The rows live in Kinmuddle.inc.

#include "sound/SoundCatalogue.hpp"

namespace cw {

struct KinmuddleSounds {
#define CW_CATALOGUE "sound/catalogues/Kinmuddle.inc"
#include "sound/catalogues/CatalogueIds.inc"
#undef CW_CATALOGUE

    static const SoundCatalogue& table();
};

} // namespace cw
