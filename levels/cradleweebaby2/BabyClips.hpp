#pragma once
// The episode's level clips as scripts over the screens' ScriptedClip: a one-shot that plays inside a
// character's pose acts on its level (two parents up: pose clip, level) only when that ancestor is the
// level class it belongs to; a pose clip stops its character's mood sounds on entering a frame, all but
// the one the pose keeps. The scripts live for the run and each registers its symbol's class.

#include "screens/ClipScript.hpp"
#include "screens/ScriptedClip.hpp"

#include "runtime/MovieClip.hpp"
#include "runtime/library/Symbol.hpp"

#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace cw::babyclips {

template <class L> using Act = std::function<void(L&, ScriptedClip&)>;

// A one-shot clip of level class L: the acts of each frame, in the order written.
template <class L> ClipScript shot(std::string symbol, std::vector<std::pair<int, Act<L>>> acts, int up = 2) {
    ClipScript script{std::move(symbol), {}};
    std::map<int, std::vector<Act<L>>> byFrame;
    for (auto& [frame, act] : acts)
        byFrame[frame].push_back(std::move(act));
    for (auto& [frame, list] : byFrame)
        script.frames[frame] = [list = std::move(list), up](ScriptedClip& clip) {
            auto* level = dynamic_cast<L*>(clip.ancestor(up));
            if (!level) return;
            for (const auto& act : list)
                act(*level, clip);
        };
    return script;
}

// A pose clip of `frames` frames: each frame stops the four mood sounds but the one `keeps` names for it;
// frames in `playsOn` do not stop the clip, frames in `inert` have no action at all.
ClipScript pose(std::string symbol, int frames, std::vector<int> four, std::map<int, int> keeps,
                std::set<int> playsOn = {}, std::set<int> inert = {});

// A pose's kept sounds as a table by sound: each frame of a sound's list keeps that sound.
std::map<int, int> keeping(std::initializer_list<std::pair<int, std::vector<int>>> bySound);

// The heroine's five pose sounds (SOB, LAUGH, TENSED, WATCH, CLAP) that her pose frames silence.
const std::vector<int>& heroineSounds();

// The character whose pose shows the clip (its parent) goes to and stops on `label`.
void character(ScriptedClip& clip, const std::string& label);

// The loop check of the one-shots: true once `counter` has reached `limit` (it is then reset to 0);
// otherwise it counts one more and the clip plays again from `restart`.
bool passes(int& counter, ScriptedClip& clip, int limit, int restart = 1);
bool passes(int& counter, ScriptedClip& clip, int limit, const std::string& restart);

// Registers every script's class under its symbol, for the rest of the run.
void registerScripts(std::vector<ClipScript> scripts, const rt::LibraryPtr& library);

} // namespace cw::babyclips
