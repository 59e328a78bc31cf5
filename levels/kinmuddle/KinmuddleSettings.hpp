#pragma once
// Kinmuddle's row of the episode flow's settings.

#include "episode/EpisodeSettings.hpp"

namespace cw {

EpisodeSettings kinmuddleSettings();

} // namespace cw
