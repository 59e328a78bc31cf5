#pragma once
// The clip rows of player level 3 (episode/clip/ClipSteps.hpp): the dressing room's poses, close-ups
// and tools, and the hair styling's poses and Nuvi's look.

#include "episode/clip/ClipSteps.hpp"

#include <vector>

namespace cw::festoria {

const std::vector<ClipRow>& dressingClips();
const std::vector<ClipRow>& hairSalonClips();

} // namespace cw::festoria
