#pragma once
// Cradlewee's row of the episode flow's settings.

#include "episode/EpisodeSettings.hpp"

namespace cw::cradlewee {

EpisodeSettings cradleweeSettings();

} // namespace cw::cradlewee
