#pragma once
// The episode's animation clips with behaviour, level by level, as clip rows, and the symbols of
// its wish bubbles.

#include "episode/clip/LevelClipTables.hpp"

#include <vector>

namespace cw {

const std::vector<const char*>& wishBubbleSymbols();

} // namespace cw
