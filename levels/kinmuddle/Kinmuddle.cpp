/*
 * Holds the episode's settings and shared state as function-local statics, each built on first
 * use, the state from the settings.
 */
#include "Kinmuddle.hpp"

#include "KinmuddleSettings.hpp"

namespace cw::kinmuddle {

Kinmuddle::Kinmuddle() : EpisodeDocument(settings(), statics()) {}

const EpisodeSettings& Kinmuddle::settings() {
    static const EpisodeSettings row = kinmuddleSettings();
    return row;
}

EpisodeStatics& Kinmuddle::statics() {
    static EpisodeStatics state(settings());
    return state;
}

} // namespace cw::kinmuddle
