#pragma once
// The kitchen episode's row of the episode flow's settings.

#include "episode/EpisodeSettings.hpp"

namespace cw::cookaroo {

EpisodeSettings cookarooSettings();

} // namespace cw::cookaroo
