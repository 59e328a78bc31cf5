#pragma once
// The party episode's row of the episode flow's settings.

#include "episode/EpisodeSettings.hpp"

namespace cw {

EpisodeSettings festoriaSettings();

} // namespace cw
