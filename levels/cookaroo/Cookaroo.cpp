/*
 * Gives the document and the level container the same settings row and the same mutable statics,
 * each built on first use.
 */
#include "Cookaroo.hpp"

#include "CookarooSettings.hpp"

namespace cw::cookaroo {

Cookaroo::Cookaroo() : EpisodeDocument(settings(), statics()) {}

const EpisodeSettings& Cookaroo::settings() {
    static const EpisodeSettings row = cookarooSettings();
    return row;
}

EpisodeStatics& Cookaroo::statics() {
    // Calls settings() first, so the row is finished before this state and destroyed after it.
    static EpisodeStatics state(settings());
    return state;
}

} // namespace cw::cookaroo
