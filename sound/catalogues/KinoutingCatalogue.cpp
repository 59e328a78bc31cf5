/*
 * Builds the Kinouting catalogue once, on the first request, and returns that same object from
 * both the member and the free function.
 */
#include "sound/catalogues/KinoutingSounds.hpp"

#include "sound/EpisodeCatalogues.hpp"

#define CW_CATALOGUE "sound/catalogues/Kinouting.inc"
#define CW_IDS cw::KinoutingSounds
#include "sound/catalogues/CatalogueTable.inc"

namespace cw {

const SoundCatalogue& KinoutingSounds::table() {
    static const SoundCatalogue catalogue = tableOf("Kinouting");
    return catalogue;
}

const SoundCatalogue& catalogueOfKinouting() {
    return KinoutingSounds::table();
}

} // namespace cw
