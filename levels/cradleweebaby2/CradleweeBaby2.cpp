/*
 * Ties the shared episode flow to one settings row and one statics object, each built on first use
 * and then reused; the statics are built from the settings.
 */
#include "CradleweeBaby2.hpp"

#include "CradleweeBaby2Settings.hpp"

namespace cw::cradleweebaby2 {

CradleweeBaby2::CradleweeBaby2() : EpisodeDocument(settings(), statics()) {}

const EpisodeSettings& CradleweeBaby2::settings() {
    static const EpisodeSettings row = cradleweeBaby2Settings();
    return row;
}

EpisodeStatics& CradleweeBaby2::statics() {
    static EpisodeStatics state(settings());
    return state;
}

} // namespace cw::cradleweebaby2
