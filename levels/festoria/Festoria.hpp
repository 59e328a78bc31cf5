#pragma once
// Festoria's document class: the shared episode flow with this episode's row and statics.
// Levels, screens and clips reach the statics by the class name: Festoria::statics().currentLevel.

#include "episode/EpisodeDocument.hpp"
#include "episode/EpisodeSettings.hpp"
#include "episode/EpisodeStatics.hpp"

namespace cw::festoria {

class Festoria : public EpisodeDocument {
public:
    Festoria();

    static const EpisodeSettings& settings();
    // Static storage of the module: it lives for the whole run and outlives every visit.
    static EpisodeStatics& statics();
};

} // namespace cw::festoria
