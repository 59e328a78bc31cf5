#pragma once
// Each level's table of clip rows (episode/clip/ClipSteps.hpp), and the table of the clips several
// levels share.

#include "episode/clip/ClipSteps.hpp"

#include <vector>

namespace cw {

const std::vector<ClipRow>& sharedClips();
const std::vector<ClipRow>& level1Clips();
const std::vector<ClipRow>& level2Clips();
const std::vector<ClipRow>& level3Clips();
const std::vector<ClipRow>& level4Clips();

} // namespace cw
