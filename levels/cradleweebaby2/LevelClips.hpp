#pragma once
// The scripts of each level's clips, registered by the module.

#include "episode/clip/Clip.hpp"

#include <vector>

namespace cw::cradleweebaby2 {

std::vector<ClipRow> level1Clips();
std::vector<ClipRow> level2Clips();
std::vector<ClipRow> level3Clips();
std::vector<ClipRow> level4Clips();
std::vector<ClipRow> level5Clips();

} // namespace cw::cradleweebaby2
