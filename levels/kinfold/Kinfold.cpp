/*
 * Creates Kinfold's settings row and, from it, the shared statics, each once on first use.
 */
#include "Kinfold.hpp"

#include "KinfoldSettings.hpp"

namespace cw::kinfold {

Kinfold::Kinfold() : EpisodeDocument(settings(), statics()) {}

const EpisodeSettings& Kinfold::settings() {
    static const EpisodeSettings row = kinfoldSettings();
    return row;
}

EpisodeStatics& Kinfold::statics() {
    static EpisodeStatics state(settings());
    return state;
}

} // namespace cw::kinfold
