#include "BabyClips.hpp"

#include "CradleweeBaby2.hpp"

#include "runtime/ClassSpace.hpp"
#include "sound/catalogues/CradleweeBaby2Sounds.hpp"

#include <deque>

namespace cw::babyclips {

ClipScript pose(std::string symbol, int frames, std::vector<int> four, std::map<int, int> keeps,
                std::set<int> playsOn, std::set<int> inert) {
    ClipScript script{std::move(symbol), {}};
    for (int f = 1; f <= frames; ++f) {
        if (inert.count(f)) continue;
        const int kept = keeps.count(f) ? keeps.at(f) : -1;
        const bool stops = !playsOn.count(f);
        script.frames[f] = [four, kept, stops](ScriptedClip& clip) {
            if (stops) clip.stop();
            for (int id : four)
                if (id != kept) clip.stopSound(id);
        };
    }
    return script;
}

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

void character(ScriptedClip& clip, const std::string& label) {
    if (auto* who = clip.ancestorClip(1)) who->gotoAndStop(label);
}

bool passes(int& counter, ScriptedClip& clip, int limit, int restart) {
    if (counter >= limit) {
        counter = 0;
        return true;
    }
    ++counter;
    clip.gotoAndPlay(restart);
    return false;
}

bool passes(int& counter, ScriptedClip& clip, int limit, const std::string& restart) {
    if (counter >= limit) {
        counter = 0;
        return true;
    }
    ++counter;
    clip.gotoAndPlay(restart);
    return false;
}

void registerScripts(std::vector<ClipScript> scripts, const rt::LibraryPtr& library) {
    static std::deque<ClipScript> kept; // the module is never unloaded: the scripts outlive every clip
    for (auto& s : scripts) {
        const ClipScript& script = kept.emplace_back(std::move(s));
        rt::ClassSpace::shared().registerClass(
            script.symbol,
            [&script] { return std::make_shared<ScriptedClip>(script, CradleweeBaby2::statics()); }, library);
    }
}

} // namespace cw::babyclips
