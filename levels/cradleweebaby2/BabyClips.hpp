#pragma once
// The episode's pose clips as clip rows (episode/clip/ClipSteps.hpp): a pose clip stops its
// character's mood sounds on entering a frame, all but the one the pose keeps there.

#include "episode/clip/ClipSteps.hpp"

#include <initializer_list>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace cw::cradleweebaby2::babyclips {

// A pose clip of `frames` frames: each frame stops the four mood sounds but the one `keeps` names for it;
// frames in `playsOn` do not stop the clip, frames in `inert` have no action at all.
ClipRow pose(std::string symbol, int frames, std::vector<int> four, std::map<int, int> keeps,
             std::set<int> playsOn = {}, std::set<int> inert = {});

// A pose's kept sounds as a table by sound: each frame of a sound's list keeps that sound.
std::map<int, int> keeping(std::initializer_list<std::pair<int, std::vector<int>>> bySound);

// The heroine's five pose sounds (SOB, LAUGH, TENSED, WATCH, CLAP) that her pose frames silence.
const std::vector<int>& heroineSounds();

} // namespace cw::cradleweebaby2::babyclips
