#pragma once
// The frame actions of one animation clip of the screens, by library symbol: what it does, frame by
// frame, to itself, its screen and the sounds.

#include <functional>
#include <map>
#include <string>

namespace cw {

class ScriptedClip;

struct ClipScript {
    std::string symbol{};
    std::map<int, std::function<void(ScriptedClip&)>> frames{};
};

} // namespace cw
