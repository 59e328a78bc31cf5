/*
 * Hands the shared episode flow one settings row and one state, both created on first use.
 */
#include "Festoria.hpp"

#include "FestoriaSettings.hpp"

namespace cw::festoria {

Festoria::Festoria() : EpisodeDocument(settings(), statics()) {}

const EpisodeSettings& Festoria::settings() {
    static const EpisodeSettings row = festoriaSettings();
    return row;
}

EpisodeStatics& Festoria::statics() {
    // Calling settings() here completes the row first, so it also outlives this state.
    static EpisodeStatics state(settings());
    return state;
}

} // namespace cw::festoria
