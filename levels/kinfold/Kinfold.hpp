#pragma once
// Kinfold's document class: the shared episode flow with this episode's row and statics.
// Levels, screens and clips reach the statics by the class name: Kinfold::statics().currentLevel.

#include "episode/EpisodeDocument.hpp"
#include "episode/EpisodeSettings.hpp"
#include "episode/EpisodeStatics.hpp"

namespace cw::kinfold {

class Kinfold : public EpisodeDocument {
public:
    Kinfold();

    static const EpisodeSettings& settings();
    // Static storage of the module: it lives for the whole run and outlives every visit.
    static EpisodeStatics& statics();
};

} // namespace cw::kinfold
