/*
 * Builds the Kinfold catalogue on the first request and returns that one object from both the
 * member and the free function.
 */
#include "sound/catalogues/KinfoldSounds.hpp"

#include "sound/EpisodeCatalogues.hpp"

#define CW_CATALOGUE "sound/catalogues/Kinfold.inc"
#define CW_IDS cw::KinfoldSounds
#include "sound/catalogues/CatalogueTable.inc"

namespace cw {

const SoundCatalogue& KinfoldSounds::table() {
    static const SoundCatalogue catalogue = tableOf("Kinfold");
    return catalogue;
}

const SoundCatalogue& catalogueOfKinfold() {
    return KinfoldSounds::table();
}

} // namespace cw
