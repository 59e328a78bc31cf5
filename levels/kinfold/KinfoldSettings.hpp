#pragma once
// The sibling-care episode's row of the episode flow's settings.

#include "episode/EpisodeSettings.hpp"

namespace cw {

EpisodeSettings kinfoldSettings();

} // namespace cw
