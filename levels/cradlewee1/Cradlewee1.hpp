#pragma once
// Cradlewee1's document class: the shared episode flow with this episode's row and
// statics. Levels, screens and clips reach the statics by the class name: Cradlewee1::statics().currentLevel.

#include "episode/EpisodeDocument.hpp"
#include "episode/EpisodeSettings.hpp"
#include "episode/EpisodeStatics.hpp"

namespace cw::cradlewee1 {

class Cradlewee1 : public EpisodeDocument {
public:
    Cradlewee1();

    static const EpisodeSettings& settings();
    // Static storage of the module: it lives for the whole run and outlives every visit.
    static EpisodeStatics& statics();
};

} // namespace cw::cradlewee1
