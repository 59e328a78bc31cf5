#pragma once
// The animation clips of the levels are rows: a library symbol and its frame actions (screens'
// ClipScript, run by ScriptedClip). These helpers write the common actions of a row: a call on the level
// the clip serves (its grandparent, or further up), a cue word to that level, and a counted pass.

#include "screens/ClipScript.hpp"
#include "screens/ScriptedClip.hpp"

#include "episode/kit/LevelKit.hpp"

#include "runtime/MovieClip.hpp"

#include <functional>
#include <string>
#include <vector>

namespace cw {

using ClipAction = std::function<void(ScriptedClip&)>;

// The level the clip serves `up` parents above it, when it is of class L.
template <class L> L* levelOf(ScriptedClip& clip, int up = 2) {
    return dynamic_cast<L*>(clip.ancestor(up));
}

// Plays a cue word through the effect table of whatever level stands `up` parents above the clip.
inline void cueTo(ScriptedClip& clip, const std::string& word, int up = 2) {
    if (auto* level = dynamic_cast<LevelKit*>(clip.ancestor(up))) level->playEffects(word);
}
inline ClipAction cue(std::string word, int up = 2) {
    return [word, up](ScriptedClip& c) { cueTo(c, word, up); };
}

// Stops the clip, then calls `done` on its level of class L.
template <class L> ClipAction stopCall(void (L::*done)(), int up = 2) {
    return [done, up](ScriptedClip& c) {
        c.stop();
        if (auto* level = levelOf<L>(c, up)) (level->*done)();
    };
}

// Calls `done` on the level without stopping.
template <class L> ClipAction call(void (L::*done)(), int up = 2) {
    return [done, up](ScriptedClip& c) {
        if (auto* level = levelOf<L>(c, up)) (level->*done)();
    };
}

// Stops the clip and the catalogue sound `id` (also after the level has ended).
inline ClipAction stopsSound(int id, bool stopClip = false) {
    return [id, stopClip](ScriptedClip& c) {
        if (stopClip) c.stop();
        c.stopSound(id);
    };
}

// One counted pass: adds 1 to the level's counter; while it is below the limit the clip plays on, or
// goes back to its label `again`; when it equals the limit `then` runs.
template <class L>
void countPass(ScriptedClip& clip, L& level, int L::*counter, int limit, const std::string& again,
               const std::function<void(ScriptedClip&, L&)>& then) {
    const int n = ++(level.*counter);
    if (n < limit) {
        if (!again.empty()) clip.gotoAndPlay(again);
    } else if (n == limit) {
        then(clip, level);
    }
}

// The usual counted pose: at the limit it stops, sets the counter back to 0 and calls `done`.
template <class L>
ClipAction counted(int L::*counter, int limit, void (L::*done)(), std::string again = {}, int up = 2) {
    return [=](ScriptedClip& c) {
        if (auto* level = levelOf<L>(c, up))
            countPass<L>(c, *level, counter, limit, again, [done, counter](ScriptedClip& clip, L& l) {
                clip.stop();
                l.*counter = 0;
                (l.*done)();
            });
    };
}

// A talk stretch repeated until the counter reaches the limit; there the counter goes back to 0 and the
// clip plays on.
template <class L> ClipAction repeats(int L::*counter, int limit, std::string again, int up = 2) {
    return [=](ScriptedClip& c) {
        if (auto* level = levelOf<L>(c, up))
            countPass<L>(c, *level, counter, limit, again,
                         [counter](ScriptedClip&, L& l) { l.*counter = 0; });
    };
}

// Several actions on one frame, in order.
inline ClipAction both(ClipAction first, ClipAction second) {
    return [first, second](ScriptedClip& c) {
        first(c);
        second(c);
    };
}

// The clip's own character (its parent) to a label.
inline ClipAction parentTo(std::string label) {
    return [label](ScriptedClip& c) {
        if (auto* holder = c.ancestorClip(1)) holder->gotoAndStop(label);
    };
}

// The clip's own parent back to its first frame.
inline ClipAction parentTo1() {
    return [](ScriptedClip& c) {
        if (auto* holder = c.ancestorClip(1)) holder->gotoAndStop(1);
    };
}

inline ClipAction stopHere() {
    return [](ScriptedClip& c) { c.stop(); };
}

// Each level's table of clips.
const std::vector<ClipScript>& sharedClips();
const std::vector<ClipScript>& level1Clips();
const std::vector<ClipScript>& level2Clips();
const std::vector<ClipScript>& level3Clips();
const std::vector<ClipScript>& level4Clips();

} // namespace cw
