/*
 * Builds the episode's one settings row and one mutable state on first use; making the state calls
 * settings(), so the row exists first and outlives it.
 */
#include "Kinouting.hpp"

#include "KinoutingSettings.hpp"

namespace cw::kinouting {

Kinouting::Kinouting() : EpisodeDocument(settings(), statics()) {}

const EpisodeSettings& Kinouting::settings() {
    static const EpisodeSettings row = kinoutingSettings();
    return row;
}

EpisodeStatics& Kinouting::statics() {
    static EpisodeStatics state(settings());
    return state;
}

} // namespace cw::kinouting
