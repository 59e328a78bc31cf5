/*
 * Builds the Festoria catalogue once, on the first request, and returns that same object from both
 * the member and the free function.
 */
#include "sound/catalogues/FestoriaSounds.hpp"

#include "sound/EpisodeCatalogues.hpp"

#define CW_CATALOGUE "sound/catalogues/Festoria.inc"
#define CW_IDS cw::FestoriaSounds
#include "sound/catalogues/CatalogueTable.inc"

namespace cw {

const SoundCatalogue& FestoriaSounds::table() {
    static const SoundCatalogue catalogue = tableOf("Festoria");
    return catalogue;
}

const SoundCatalogue& catalogueOfFestoria() {
    return FestoriaSounds::table();
}

} // namespace cw
