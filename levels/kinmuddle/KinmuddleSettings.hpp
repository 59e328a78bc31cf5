#pragma once
// The sibling-quarrel episode's row of the episode flow's settings.

#include "episode/EpisodeSettings.hpp"

namespace cw {

EpisodeSettings kinmuddleSettings();

} // namespace cw
