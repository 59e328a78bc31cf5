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

class Step2_CradleweeBaby2;
// The end of a counted laugh on the changing table (five passes): after the new nappy Rufo asks for the
// cupboard, his bubble moved beside it where `placesBubble`; no other wish of the level answers a laugh.
void tableLaughEnds(Step2_CradleweeBaby2& level, Clip& clip, bool placesBubble);

} // namespace cw::cradleweebaby2
