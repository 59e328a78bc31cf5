#pragma once
// The screen a user would name, for --shots: the episode's screens (welcome, a level's how-to-play card,
// the level, its level-up popup, pause, won, lost ...) by the episode's name, and the host's own
// (splash, menu, exit popup).

#include <string>

namespace app::autoplay {

// "Cookaroo-welcome", "Cookaroo-level2-card", "Cookaroo-level2", "Cookaroo-level2-popup", "Cookaroo-won",
// "host-menu" ...; a scene after the first of a player level adds its level number
// ("Festoria-level1-scene11"). Empty while nothing a user would name shows (an episode loading, a screen swap
// under way).
std::string userScreenName();

} // namespace app::autoplay
