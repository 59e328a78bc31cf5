/*
 * Builds Newnook's sound table on first use and hands out that one table through both the struct
 * and a free function.
 */
#include "sound/catalogues/NewnookSounds.hpp"

#include "sound/EpisodeCatalogues.hpp"

// Both macros have to be defined before the include below.
#define CW_CATALOGUE "sound/catalogues/Newnook.inc"
#define CW_IDS cw::NewnookSounds
#include "sound/catalogues/CatalogueTable.inc"

namespace cw {

const SoundCatalogue& NewnookSounds::table() {
    static const SoundCatalogue catalogue = tableOf("Newnook");
    return catalogue;
}

const SoundCatalogue& catalogueOfNewnook() {
    return NewnookSounds::table();
}

} // namespace cw
