#pragma once
// A pose clip as a clip row: a character's clip whose frames each stop the character's mood sounds on
// entering them, all but the one the pose keeps there, and on most frames stop the clip too.
//
//     clip::poseClip("Mc_nuvi_12", {{{"1-7"}, HEROINE, true},
//                                   {{"laugh", "happy"}, clip::allBut(HEROINE, S::SOUND_LAUGH)}},
//                    library->symbol("Mc_nuvi_12"));

#include "episode/clip/Clip.hpp"

#include <string>
#include <vector>

namespace rt {
struct Symbol;
}

namespace cw::clip {

// Frames of a pose clip (labels of its symbol, or numbers and spans such as "5-9"), the sounds stopped
// on entering them, and whether the clip also stops there.
struct PoseRow {
    std::vector<std::string> frames;
    std::vector<int> stops;
    bool rests = false;
};

// The sounds of `set` other than `kept`.
std::vector<int> allBut(const std::vector<int>& set, int kept);

// The frame numbers of "7", "5-9" or a label of `art` (none for a label where `art` is null or lacks it).
std::vector<int> poseFrames(const rt::Symbol* art, const std::string& where);

// The row of pose clip `symbol`: each frame its rows name stops the row's sounds, and the clip where the
// row rests; a later row takes a frame an earlier one named; a frame no row names has no action.
ClipRow poseClip(std::string symbol, const std::vector<PoseRow>& rows, const rt::Symbol* art = nullptr);

} // namespace cw::clip
