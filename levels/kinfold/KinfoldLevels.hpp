#pragma once
// Registers the episode's four level classes, their bubbles, the level-end popup and every clip table.

namespace cw {
class EpisodeModule;
} // namespace cw

namespace cw::kinfold {

void registerKinfoldLevels(EpisodeModule& module);

} // namespace cw::kinfold
