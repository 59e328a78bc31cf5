#pragma once
// CradleweeBaby2's row of the episode flow's settings.

#include "episode/EpisodeSettings.hpp"

namespace cw::cradleweebaby2 {

EpisodeSettings cradleweeBaby2Settings();

} // namespace cw::cradleweebaby2
