#pragma once
// Each level's clip rows, one table a level (the mother's entry serves levels 1 and 3 and comes
// with level 1's).

#include "episode/clip/ClipSteps.hpp"

#include <vector>

namespace cw::kinfold {

const std::vector<ClipRow>& level1Clips();
const std::vector<ClipRow>& level2Clips();
const std::vector<ClipRow>& level3Clips();
const std::vector<ClipRow>& level4Clips();

} // namespace cw::kinfold
