#pragma once
// CradleweeBaby2's document class: the shared episode flow with this episode's row and
// statics. Levels, screens and clips reach the statics by the class name:
// CradleweeBaby2::statics().currentLevel.

#include "episode/EpisodeDocument.hpp"
#include "episode/EpisodeSettings.hpp"
#include "episode/EpisodeStatics.hpp"

namespace cw::cradleweebaby2 {

class CradleweeBaby2 : public EpisodeDocument {
public:
    CradleweeBaby2();

    static const EpisodeSettings& settings();
    // Static storage of the module: it lives for the whole run and outlives every visit.
    static EpisodeStatics& statics();
};

} // namespace cw::cradleweebaby2
