#pragma once
// Kinmuddle's row of the episode flow's settings.

#include "episode/EpisodeSettings.hpp"

namespace cw::kinmuddle {

EpisodeSettings kinmuddleSettings();

} // namespace cw::kinmuddle
