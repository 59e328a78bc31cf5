#pragma once
// Newnook's document class: the shared episode flow with this episode's row and statics.
// Levels, screens and clips reach the statics by the class name: Newnook::statics().currentLevel.

#include "episode/EpisodeDocument.hpp"
#include "episode/EpisodeSettings.hpp"
#include "episode/EpisodeStatics.hpp"

namespace cw::newnook {

class Newnook : public EpisodeDocument {
public:
    Newnook();

    static const EpisodeSettings& settings();
    // Static storage of the module: it lives for the whole run and outlives every visit.
    static EpisodeStatics& statics();
};

} // namespace cw::newnook
