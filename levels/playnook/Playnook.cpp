/*
 * Builds the episode document on one settings row and one shared state, each made on first use and
 * kept for the run.
 */
#include "Playnook.hpp"

#include "PlaynookSettings.hpp"

namespace cw::playnook {

Playnook::Playnook() : EpisodeDocument(settings(), statics()) {}

const EpisodeSettings& Playnook::settings() {
    static const EpisodeSettings row = playnookSettings();
    return row;
}

EpisodeStatics& Playnook::statics() {
    static EpisodeStatics state(settings());
    return state;
}

} // namespace cw::playnook
