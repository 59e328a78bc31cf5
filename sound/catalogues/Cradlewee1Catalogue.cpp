/*
 * Builds the Cradlewee1 catalogue once, on the first request, and returns that same object from
 * both the member and the free function.
 */
#include "sound/catalogues/Cradlewee1Sounds.hpp"

#include "sound/EpisodeCatalogues.hpp"

#define CW_CATALOGUE "sound/catalogues/Cradlewee1.inc"
#define CW_IDS cw::Cradlewee1Sounds
#include "sound/catalogues/CatalogueTable.inc"

namespace cw {

const SoundCatalogue& Cradlewee1Sounds::table() {
    static const SoundCatalogue catalogue = tableOf("Cradlewee1");
    return catalogue;
}

const SoundCatalogue& catalogueOfCradlewee1() {
    return Cradlewee1Sounds::table();
}

} // namespace cw
