/*
 * Expands pose rows into one clip row keyed by frame number: poseClip has poseFrames turn each
 * written frame, span or label into numbers and gives each number its own step list.
 */
#include "episode/clip/PoseRows.hpp"

#include "episode/clip/ClipSteps.hpp"
#include "runtime/library/Symbol.hpp"

#include <algorithm>
#include <cctype>

namespace cw::clip {

std::vector<int> allBut(const std::vector<int>& set, int kept) {
    std::vector<int> stops;
    std::copy_if(set.begin(), set.end(), std::back_inserter(stops), [kept](int id) { return id != kept; });
    return stops;
}

std::vector<int> poseFrames(const rt::Symbol* art, const std::string& where) {
    // The first character alone decides, so a label that begins with a digit is read as a number
    // and not looked up.
    if (where.empty() || !std::isdigit(static_cast<unsigned char>(where[0]))) {
        if (!art) return {};
        auto it = art->labels.find(where);
        return it == art->labels.end() ? std::vector<int>{} : std::vector<int>{it->second};
    }
    // "5-9" gives 5 to 9, both ends included; "7" has no dash and is its own end.
    const auto dash = where.find('-');
    const int first = std::stoi(where.substr(0, dash));
    const int last = dash == std::string::npos ? first : std::stoi(where.substr(dash + 1));
    std::vector<int> frames;
    for (int f = first; f <= last; ++f)
        frames.push_back(f);
    return frames;
}

ClipRow poseClip(std::string symbol, const std::vector<PoseRow>& rows, const rt::Symbol* art) {
    ClipRow row{std::move(symbol), {}};
    for (const auto& pose : rows)
        for (const auto& where : pose.frames)
            for (int frame : poseFrames(art, where)) {
                Steps steps;
                if (pose.rests) steps.push_back(stop());
                steps.push_back(stopSounds(pose.stops));
                // Assigned, not appended: after "1-7", a later row naming "5" replaces the whole
                // list of frame 5, its stop included.
                row.frames[frame] = std::move(steps);
            }
    return row;
}

} // namespace cw::clip
