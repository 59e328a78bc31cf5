/*
 * Builds the CradleweeBaby2 catalogue on the first request and keeps it until the program ends;
 * the free function hands out the member function's object.
 */
#include "sound/catalogues/CradleweeBaby2Sounds.hpp"

#include "sound/EpisodeCatalogues.hpp"

#define CW_CATALOGUE "sound/catalogues/CradleweeBaby2.inc"
#define CW_IDS cw::CradleweeBaby2Sounds
#include "sound/catalogues/CatalogueTable.inc"

namespace cw {

const SoundCatalogue& CradleweeBaby2Sounds::table() {
    static const SoundCatalogue catalogue = tableOf("CradleweeBaby2");
    return catalogue;
}

const SoundCatalogue& catalogueOfCradleweeBaby2() {
    return CradleweeBaby2Sounds::table();
}

} // namespace cw
