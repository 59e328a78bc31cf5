#pragma once
// The clips of Rufo's bedroom and his bath, written in the clip steps, and the parts of his seated
// figure that both rooms show.

#include "episode/clip/ClipSteps.hpp"

#include <vector>

namespace cw::festoria {

// Rufo's body parts, which choose their frames from his appearance flags.
const std::vector<ClipRow>& rufoPartClips();
// The bedroom's poses and props.
const std::vector<ClipRow>& bedroomClips();
// The bath's poses and props.
const std::vector<ClipRow>& bathClips();

} // namespace cw::festoria
