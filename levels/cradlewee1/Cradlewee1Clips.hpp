#pragma once
// The episode's animation clips with behaviour, level by level, as clip rows, and the symbols of
// its wish bubbles.

#include "episode/clip/ClipSteps.hpp"

#include <vector>

namespace cw::cradlewee1 {

// The clip rows of each level, one table a level.
const std::vector<ClipRow>& level1Clips();
const std::vector<ClipRow>& level2Clips();
const std::vector<ClipRow>& level3Clips();
const std::vector<ClipRow>& level4Clips();

const std::vector<const char*>& wishBubbleSymbols();

} // namespace cw::cradlewee1
