#pragma once
// Playnook's row of the episode flow's settings.

#include "episode/EpisodeSettings.hpp"

namespace cw::playnook {

EpisodeSettings playnookSettings();

} // namespace cw::playnook
