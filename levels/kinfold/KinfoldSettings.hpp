#pragma once
// Kinfold's row of the episode flow's settings.

#include "episode/EpisodeSettings.hpp"

namespace cw::kinfold {

EpisodeSettings kinfoldSettings();

} // namespace cw::kinfold
