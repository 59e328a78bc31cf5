#pragma once
// The clip scripts of the four day-out levels, one table a level, and the registration of every clip
// behaviour of the module (scripts, wish bubbles, the level-up popup and its clips).

#include "OutingClips.hpp"

#include <vector>

namespace cw {

const std::vector<ClipScript>& level1Clips();
const std::vector<ClipScript>& level2Clips();
const std::vector<ClipScript>& level3Clips();
const std::vector<ClipScript>& level4Clips();

void registerOutingBehaviours(const rt::LibraryPtr& library);

} // namespace cw
