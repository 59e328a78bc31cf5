#pragma once
// The clips more than one level shows, and the registration of every level's clips, bubbles and popup
// under their library symbols.

#include "episode/clip/Clip.hpp"

#include "runtime/Fwd.hpp"

#include <vector>

namespace cw {
struct EpisodeStatics;
} // namespace cw

namespace cw::kinmuddle {

// The nanny's rattle pose (levels 1 and 4) and Nuvi's thinking pose that ends a thought (levels 2 and 4).
const std::vector<ClipRow>& sharedClips();
// Each level's own clip rows, one table a level.
const std::vector<ClipRow>& level1Clips();
const std::vector<ClipRow>& level2Clips();
const std::vector<ClipRow>& level3Clips();
const std::vector<ClipRow>& level4Clips();

// Registers the bubbles, the popup and the clip rows of every level in the class space.
void registerLevelClips(EpisodeStatics& statics, const rt::LibraryPtr& library);

} // namespace cw::kinmuddle
