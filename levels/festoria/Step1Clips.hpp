#pragma once
// The clip rows of player level 1 (episode/clip/ClipSteps.hpp): the card house's poses, and the living
// room's poses, props and the popup's star row.

#include "episode/clip/ClipSteps.hpp"

#include <vector>

namespace cw::festoria {

const std::vector<ClipRow>& cardHouseClips();
const std::vector<ClipRow>& livingRoomClips();

} // namespace cw::festoria
