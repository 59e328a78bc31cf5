#pragma once
// Newnook's row of the episode flow's settings.

#include "episode/EpisodeSettings.hpp"

namespace cw::newnook {

EpisodeSettings newnookSettings();

} // namespace cw::newnook
