#pragma once
// Cradlewee1's row of the episode flow's settings.

#include "episode/EpisodeSettings.hpp"

namespace cw::cradlewee1 {

EpisodeSettings cradlewee1Settings();

} // namespace cw::cradlewee1
