/*
 * Turns compact pose descriptions into clip rows. keeping() flips a table listed by sound into one
 * looked up by frame, and pose() uses such a table to decide which mood sound a frame leaves
 * running.
 */
#include "BabyClips.hpp"

#include "sound/catalogues/CradleweeBaby2Sounds.hpp"

#include <algorithm>

namespace cw::cradleweebaby2::babyclips {

ClipRow pose(std::string symbol, int frames, std::vector<int> four, std::map<int, int> keeps,
             std::set<int> playsOn, std::set<int> inert) {
    ClipRow row{std::move(symbol), {}};
    for (int f = 1; f <= frames; ++f) {
        if (inert.count(f)) continue;
        // -1 means that nothing is kept. With sounds 1, 2, 3 and keeps {4: 2}, frame 4 stops 1 and
        // 3, while frame 5 stops all three.
        const int kept = keeps.count(f) ? keeps.at(f) : -1;
        std::vector<int> stops;
        std::copy_if(four.begin(), four.end(), std::back_inserter(stops),
                     [kept](int id) { return id != kept; });
        auto& steps = row.frames[f];
        if (!playsOn.count(f)) steps.push_back(clip::stop());
        steps.push_back(clip::stopSounds(std::move(stops)));
    }
    return row;
}

// A frame listed under two sounds keeps the later one, because the assignment overwrites.
std::map<int, int> keeping(std::initializer_list<std::pair<int, std::vector<int>>> bySound) {
    std::map<int, int> keeps;
    for (const auto& [sound, frames] : bySound)
        for (int f : frames)
            keeps[f] = sound;
    return keeps;
}

const std::vector<int>& heroineSounds() {
    using S = CradleweeBaby2Sounds;
    static const std::vector<int> ids{S::SOUND_SOB, S::SOUND_LAUGH, S::SOUND_TENSED, S::SOUND_WATCH,
                                      S::SOUND_CLAP};
    return ids;
}

} // namespace cw::cradleweebaby2::babyclips
