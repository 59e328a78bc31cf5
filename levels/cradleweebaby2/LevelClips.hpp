#pragma once
// The clip rows of each level, one table a level, and the rows every level shares; the module registers
// them all.

#include "episode/clip/ClipSteps.hpp"

#include <initializer_list>
#include <vector>

namespace cw::cradleweebaby2 {

const std::vector<ClipRow>& level1Clips();
const std::vector<ClipRow>& level2Clips();
const std::vector<ClipRow>& level3Clips();
const std::vector<ClipRow>& level4Clips();
const std::vector<ClipRow>& level5Clips();
const std::vector<ClipRow>& sharedClips();

// A level's table from its parts, in their order.
std::vector<ClipRow> joined(std::initializer_list<std::vector<ClipRow>> parts);

// The end of a counted laugh on the changing table (five passes): after the new nappy Rufo asks for the
// cupboard, his bubble moved beside it where `placesBubble`; no other wish of the level answers a laugh.
// It acts only on the changing table.
clip::Step tableLaughEnds(bool placesBubble);

} // namespace cw::cradleweebaby2
