#pragma once
// The episode's animation clips with behaviour, level by level, as rows (Clip), and the symbols of
// its wish bubbles.

#include "episode/clip/ClipSteps.hpp"

#include <vector>

namespace cw {

const std::vector<ClipRow>& level1Clips();
const std::vector<ClipRow>& level2Clips();
const std::vector<ClipRow>& level3Clips();
const std::vector<ClipRow>& level4Clips();
const std::vector<const char*>& wishBubbleSymbols();

} // namespace cw
