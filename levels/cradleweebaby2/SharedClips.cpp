// The clips every level shares, and how a level's table is put together from its parts.

#include "LevelClips.hpp"

#include "episode/clip/ClipSteps.hpp"

namespace cw::cradleweebaby2 {

using namespace clip;

const std::vector<ClipRow>& sharedClips() {
    static const std::vector<ClipRow> rows{
        // A button made of a whole clip: a tap anywhere on it reaches the clip itself, under the hand
        // pointer.
        {"FULLBUTTON_16_306", {{1, {childInput(false), buttonMode()}}}},
    };
    return rows;
}

std::vector<ClipRow> joined(std::initializer_list<std::vector<ClipRow>> parts) {
    std::vector<ClipRow> all;
    for (const auto& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

} // namespace cw::cradleweebaby2
