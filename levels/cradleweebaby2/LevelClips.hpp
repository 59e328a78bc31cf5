#pragma once
// The scripts of each level's clips, registered by the module.

#include "screens/ClipScript.hpp"

#include <vector>

namespace cw {

std::vector<ClipScript> level1Clips();
std::vector<ClipScript> level2Clips();
std::vector<ClipScript> level3Clips();
std::vector<ClipScript> level4Clips();
std::vector<ClipScript> level5Clips();

} // namespace cw
