/*
 * Builds the Kinmuddle catalogue once, on the first request, and returns that same object from
 * both the member and the free function.
 */
#include "sound/catalogues/KinmuddleSounds.hpp"

#include "sound/EpisodeCatalogues.hpp"

#define CW_CATALOGUE "sound/catalogues/Kinmuddle.inc"
#define CW_IDS cw::KinmuddleSounds
#include "sound/catalogues/CatalogueTable.inc"

namespace cw {

const SoundCatalogue& KinmuddleSounds::table() {
    static const SoundCatalogue catalogue = tableOf("Kinmuddle");
    return catalogue;
}

const SoundCatalogue& catalogueOfKinmuddle() {
    return KinmuddleSounds::table();
}

} // namespace cw
