#pragma once
// The table of the clips several levels share, beside each level's own (episode/clip/LevelClipTables.hpp).

#include "episode/clip/LevelClipTables.hpp"

#include <vector>

namespace cw {

const std::vector<ClipRow>& sharedClips();

} // namespace cw
