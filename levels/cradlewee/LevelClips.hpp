#pragma once
// The clip tables of the levels, one a level, and the table of the clips several levels share.

#include "episode/clip/ClipSteps.hpp"

#include <vector>

namespace cw::cradlewee {

const std::vector<ClipRow>& level1Clips();
const std::vector<ClipRow>& level2Clips();
const std::vector<ClipRow>& level3Clips();
const std::vector<ClipRow>& level4Clips();

const std::vector<ClipRow>& sharedClips();

} // namespace cw::cradlewee
