#pragma once
// CradleweeBaby2's row of the episode flow's settings.

#include "episode/EpisodeSettings.hpp"

namespace cw {

EpisodeSettings cradleweeBaby2Settings();

} // namespace cw
