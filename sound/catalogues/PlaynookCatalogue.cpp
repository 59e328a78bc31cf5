#include "sound/catalogues/PlaynookSounds.hpp"

#define CW_CATALOGUE "sound/catalogues/Playnook.inc"
#define CW_IDS cw::PlaynookSounds
#include "sound/catalogues/CatalogueTable.inc"

namespace cw {

const SoundCatalogue& PlaynookSounds::table() {
    static const SoundCatalogue catalogue = tableOf("Playnook");
    return catalogue;
}

} // namespace cw
