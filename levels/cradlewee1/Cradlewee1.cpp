/*
 * Keeps the episode's settings row and its mutable state as function-local statics, built on first
 * use; the state is built from the row, so the row exists first.
 */
#include "Cradlewee1.hpp"

#include "Cradlewee1Settings.hpp"

namespace cw::cradlewee1 {

Cradlewee1::Cradlewee1() : EpisodeDocument(settings(), statics()) {}

const EpisodeSettings& Cradlewee1::settings() {
    static const EpisodeSettings row = cradlewee1Settings();
    return row;
}

EpisodeStatics& Cradlewee1::statics() {
    static EpisodeStatics state(settings());
    return state;
}

} // namespace cw::cradlewee1
