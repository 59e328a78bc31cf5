#include "sound/catalogues/FestoriaSounds.hpp"

#define CW_CATALOGUE "sound/catalogues/Festoria.inc"
#define CW_IDS cw::FestoriaSounds
#include "sound/catalogues/CatalogueTable.inc"

namespace cw {

const SoundCatalogue& FestoriaSounds::table() {
    static const SoundCatalogue catalogue = tableOf("Festoria");
    return catalogue;
}

} // namespace cw
