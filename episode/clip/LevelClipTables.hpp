#pragma once
// The clip rows of an episode module's levels, one table a level. Each module defines the tables of its
// own levels (Level1Clips.cpp ...); modules are shared objects of their own, so the names never meet.

#include "episode/clip/ClipSteps.hpp"

#include <vector>

namespace cw {

const std::vector<ClipRow>& level1Clips();
const std::vector<ClipRow>& level2Clips();
const std::vector<ClipRow>& level3Clips();
const std::vector<ClipRow>& level4Clips();

} // namespace cw
