/*
 * Builds the Cradlewee catalogue once, on the first request, and returns that same object from
 * both the member and the free function.
 */
#include "sound/catalogues/CradleweeSounds.hpp"

#include "sound/EpisodeCatalogues.hpp"

#define CW_CATALOGUE "sound/catalogues/Cradlewee.inc"
#define CW_IDS cw::CradleweeSounds
#include "sound/catalogues/CatalogueTable.inc"

namespace cw {

const SoundCatalogue& CradleweeSounds::table() {
    static const SoundCatalogue catalogue = tableOf("Cradlewee");
    return catalogue;
}

const SoundCatalogue& catalogueOfCradlewee() {
    return CradleweeSounds::table();
}

} // namespace cw
