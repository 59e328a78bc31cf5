#include "sound/catalogues/KinmuddleSounds.hpp"

#define CW_CATALOGUE "sound/catalogues/Kinmuddle.inc"
#define CW_IDS cw::KinmuddleSounds
#include "sound/catalogues/CatalogueTable.inc"

namespace cw {

const SoundCatalogue& KinmuddleSounds::table() {
    static const SoundCatalogue catalogue = tableOf("Kinmuddle");
    return catalogue;
}

} // namespace cw
