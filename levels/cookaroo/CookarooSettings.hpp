#pragma once
// The kitchen episode's row of the episode flow's settings.

#include "episode/EpisodeSettings.hpp"

namespace cw {

EpisodeSettings cookarooSettings();

} // namespace cw
