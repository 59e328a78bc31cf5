#pragma once
// The clip scripts of the four day-out levels, one table a level, and the registration of every clip
// behaviour of the module (scripts, wish bubbles, the level-up popup and its clips).

#include "episode/clip/ClipSteps.hpp"

#include "runtime/Fwd.hpp"

#include <vector>

namespace cw::kinouting {

// The clip rows of each level, one table a level.
const std::vector<ClipRow>& level1Clips();
const std::vector<ClipRow>& level2Clips();
const std::vector<ClipRow>& level3Clips();
const std::vector<ClipRow>& level4Clips();

void registerOutingBehaviours(const rt::LibraryPtr& library);

} // namespace cw::kinouting
