#pragma once
// Cradlewee1's row of the episode flow's settings.

#include "episode/EpisodeSettings.hpp"

namespace cw {

EpisodeSettings cradlewee1Settings();

} // namespace cw
