#pragma once
// The party episode's row of the episode flow's settings.

#include "episode/EpisodeSettings.hpp"

namespace cw::festoria {

EpisodeSettings festoriaSettings();

} // namespace cw::festoria
