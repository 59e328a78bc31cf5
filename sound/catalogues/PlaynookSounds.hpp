#pragma once
// Music and effect ids of Playnook, as compile-time constants
// (PlaynookSounds::SOUND_CLICK), and its catalogue table. The rows live in Playnook.inc.

#include "sound/SoundCatalogue.hpp"

namespace cw {

struct PlaynookSounds {
#define CW_CATALOGUE "sound/catalogues/Playnook.inc"
#include "sound/catalogues/CatalogueIds.inc"
#undef CW_CATALOGUE

    static const SoundCatalogue& table();
};

} // namespace cw
