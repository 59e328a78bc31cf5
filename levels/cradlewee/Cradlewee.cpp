/*
 * Creates the episode's settings and shared state once each, on first use, so the document,
 * container and levels work on the same objects.
 */
#include "Cradlewee.hpp"

#include "CradleweeSettings.hpp"

namespace cw::cradlewee {

Cradlewee::Cradlewee() : EpisodeDocument(settings(), statics()) {}

const EpisodeSettings& Cradlewee::settings() {
    static const EpisodeSettings row = cradleweeSettings();
    return row;
}

EpisodeStatics& Cradlewee::statics() {
    // Calling settings() here builds the row before the state that is made from it.
    static EpisodeStatics state(settings());
    return state;
}

} // namespace cw::cradlewee
