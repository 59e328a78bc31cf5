#pragma once
// Kinouting's row of the episode flow's settings.

#include "episode/EpisodeSettings.hpp"

namespace cw::kinouting {

EpisodeSettings kinoutingSettings();

} // namespace cw::kinouting
