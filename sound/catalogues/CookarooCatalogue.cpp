/*
 * Builds the Cookaroo catalogue once, on the first request, and returns that same object from both
 * the member and the free function.
 */
#include "sound/catalogues/CookarooSounds.hpp"

#include "sound/EpisodeCatalogues.hpp"

#define CW_CATALOGUE "sound/catalogues/Cookaroo.inc"
#define CW_IDS cw::CookarooSounds
#include "sound/catalogues/CatalogueTable.inc"

namespace cw {

const SoundCatalogue& CookarooSounds::table() {
    static const SoundCatalogue catalogue = tableOf("Cookaroo");
    return catalogue;
}

const SoundCatalogue& catalogueOfCookaroo() {
    return CookarooSounds::table();
}

} // namespace cw
