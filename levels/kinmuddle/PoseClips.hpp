#pragma once
// The animation clips of the episode's levels as rows: a library symbol, how many parents up its level
// stands, and what each acting frame does. An action reaches the level through the Pose it is handed
// (null when the ancestor is not the level's class): calls, cues and counters need it and are skipped
// without it, while stops, jumps within the clip and direct sound stops do not.
//
//     pose<Step1_Kinmuddle>("nannygo_174", 2, {{6, all({stops(), calls(&Step1_Kinmuddle::nannyGone)})}})

#include "screens/ClipScript.hpp"
#include "screens/ScriptedClip.hpp"

#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace cw {

template <class L> struct Pose {
    ScriptedClip& clip;
    L* level;
};
template <class L> using PoseAct = std::function<void(Pose<L>&)>;

template <class L> ClipScript pose(std::string symbol, int up, std::map<int, PoseAct<L>> frames) {
    ClipScript script{std::move(symbol), {}};
    for (auto& [frame, act] : frames)
        script.frames[frame] = [up, act = std::move(act)](ScriptedClip& clip) {
            Pose<L> p{clip, dynamic_cast<L*>(clip.ancestor(up))};
            act(p);
        };
    return script;
}

// Several actions of one frame, in order.
template <class L> PoseAct<L> all(std::initializer_list<PoseAct<L>> acts) {
    return [list = std::vector<PoseAct<L>>(acts)](Pose<L>& p) {
        for (const auto& act : list)
            act(p);
    };
}
// The frame's whole action, its stop included, only inside the level's class.
template <class L> PoseAct<L> guarded(PoseAct<L> act) {
    return [act = std::move(act)](Pose<L>& p) {
        if (p.level) act(p);
    };
}
template <class L> PoseAct<L> stops() {
    return [](Pose<L>& p) { p.clip.stop(); };
}
template <class L> PoseAct<L> calls(void (L::*method)()) {
    return [method](Pose<L>& p) {
        if (p.level) (p.level->*method)();
    };
}
template <class L> PoseAct<L> cue(std::string word) {
    return [word = std::move(word)](Pose<L>& p) {
        if (p.level) p.level->playCue(word);
    };
}
// Direct stops on the catalogue: made whenever it exists, also after the level has ended.
template <class L> PoseAct<L> silences(std::initializer_list<int> ids) {
    return [list = std::vector<int>(ids)](Pose<L>& p) {
        for (int id : list)
            p.clip.stopSound(id);
    };
}
template <class L> PoseAct<L> stopThen(void (L::*method)()) {
    return all<L>({stops<L>(), calls<L>(method)});
}
// Another instance of the level to a label, or shown.
template <class L> PoseAct<L> send(std::string name, std::string label) {
    return [name = std::move(name), label = std::move(label)](Pose<L>& p) {
        if (p.level) p.level->send(name, label);
    };
}
template <class L> PoseAct<L> showing(std::string name) {
    return [name = std::move(name)](Pose<L>& p) {
        if (p.level) p.level->show(name);
    };
}
template <class L> PoseAct<L> on(std::function<void(L&)> act) {
    return [act = std::move(act)](Pose<L>& p) {
        if (p.level) act(*p.level);
    };
}
// The clip's own character, its parent, to a label.
template <class L> PoseAct<L> parentTo(std::string label) {
    return [label = std::move(label)](Pose<L>& p) {
        if (auto* holder = p.clip.ancestorClip(1)) holder->gotoAndStop(label);
    };
}
// A counted pass: the counter +1; from `threshold` on the clip stops, the counter goes back to 0 and
// `then` runs; below it the clip plays on.
template <class L, class C> PoseAct<L> counted(int C::*counter, int threshold, PoseAct<L> then) {
    return [counter, threshold, then = std::move(then)](Pose<L>& p) {
        if (!p.level || ++(p.level->*counter) < threshold) return;
        p.clip.stop();
        p.level->*counter = 0;
        then(p);
    };
}
// An exact pass: the counter +1; only on the pass where it equals `n` the clip stops, the counter goes
// back to 0 and `then` runs; before and after that pass the clip plays on.
template <class L, class C> PoseAct<L> countedAt(int C::*counter, int n, PoseAct<L> then) {
    return [counter, n, then = std::move(then)](Pose<L>& p) {
        if (!p.level || ++(p.level->*counter) != n) return;
        p.clip.stop();
        p.level->*counter = 0;
        then(p);
    };
}
// A replay: the counter +1; below `times` the clip plays again from its label, at `times` the counter
// goes back to 0 and the clip plays on.
template <class L, class C> PoseAct<L> replays(int C::*counter, int times, std::string label) {
    return [counter, times, label = std::move(label)](Pose<L>& p) {
        if (!p.level) return;
        if (++(p.level->*counter) < times)
            p.clip.gotoAndPlay(label);
        else
            p.level->*counter = 0;
    };
}

} // namespace cw
