/*
 * Keeps one settings row and one set of statics, each built on the first call and shared
 * afterwards.
 */
#include "Newnook.hpp"

#include "NewnookSettings.hpp"

namespace cw::newnook {

Newnook::Newnook() : EpisodeDocument(settings(), statics()) {}

const EpisodeSettings& Newnook::settings() {
    static const EpisodeSettings row = newnookSettings();
    return row;
}

EpisodeStatics& Newnook::statics() {
    // Asking for settings() here builds the row before the statics, whichever accessor is called
    // first.
    static EpisodeStatics state(settings());
    return state;
}

} // namespace cw::newnook
