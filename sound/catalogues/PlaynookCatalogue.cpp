/*
 * Builds the Playnook catalogue once, on the first request, and returns that same object from both
 * the member and the free function.
 */
#include "sound/catalogues/PlaynookSounds.hpp"

#include "sound/EpisodeCatalogues.hpp"

#define CW_CATALOGUE "sound/catalogues/Playnook.inc"
#define CW_IDS cw::PlaynookSounds
#include "sound/catalogues/CatalogueTable.inc"

namespace cw {

const SoundCatalogue& PlaynookSounds::table() {
    static const SoundCatalogue catalogue = tableOf("Playnook");
    return catalogue;
}

const SoundCatalogue& catalogueOfPlaynook() {
    return PlaynookSounds::table();
}

} // namespace cw
