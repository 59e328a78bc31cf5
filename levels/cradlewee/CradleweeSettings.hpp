#pragma once
// The first infant-care episode's row of the episode flow's settings.

#include "episode/EpisodeSettings.hpp"

namespace cw {

EpisodeSettings cradleweeSettings();

} // namespace cw
