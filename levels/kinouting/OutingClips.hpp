#pragma once
// The animation clips of the day-out levels are scripts: a library symbol and what each of its frames
// does (the screens' ClipScript, run by ScriptedClip). A step that touches a level reaches it a fixed
// number of parents above the clip and acts only when that ancestor is the level class it was written
// for; stops, jumps within the clip and direct sound stops need no level.
//
//     {"rufo_up_think_135", {{10, cueAt<L>(2, "idea")}, {21, stopThen(callAt<L>(2, &L::ideaCame))}}}

#include "screens/ClipScript.hpp"
#include "screens/ScriptedClip.hpp"

#include "runtime/library/Symbol.hpp"

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

namespace cw {

using FrameDo = std::function<void(ScriptedClip&)>;

// Registers every script of the tables as the behaviour of its symbol in the episode's library.
void registerOutingClips(const rt::LibraryPtr& library,
                         std::initializer_list<const std::vector<ClipScript>*> tables);

// The level `up` parents above the clip when it is an L, else null.
template <class L> L* levelAt(ScriptedClip& clip, int up) {
    return dynamic_cast<L*>(clip.ancestor(up));
}

// Runs `body` with the level; nothing when the clip does not stand where the level expects it.
template <class L> FrameDo withLevel(int up, std::function<void(L&, ScriptedClip&)> body) {
    return [up, body = std::move(body)](ScriptedClip& c) {
        if (L* level = levelAt<L>(c, up)) body(*level, c);
    };
}
template <class L> FrameDo callAt(int up, void (L::*method)()) {
    return withLevel<L>(up, [method](L& level, ScriptedClip&) { (level.*method)(); });
}
template <class L> FrameDo cueAt(int up, std::string word) {
    return withLevel<L>(up, [word = std::move(word)](L& level, ScriptedClip&) { level.playEffects(word); });
}
// Sends the level's instance at `path` to a label.
template <class L> FrameDo sendAt(int up, std::string path, std::string label) {
    return withLevel<L>(up, [path = std::move(path), label = std::move(label)](L& level, ScriptedClip&) {
        level.mc(path).gotoAndStop(label);
    });
}

// One counted pass: the level's counter grows by one; at `limit` the clip stops, the counter goes back
// to 0 and `done` runs; below it the clip plays on, or from its label `again` when one is given.
template <class L>
FrameDo countTo(int up, int L::*counter, int limit, std::function<void(L&)> done, std::string again = {}) {
    return withLevel<L>(up, [=](L& level, ScriptedClip& c) {
        if (++(level.*counter) < limit) {
            if (!again.empty()) c.gotoAndPlay(again);
            return;
        }
        c.stop();
        level.*counter = 0;
        done(level);
    });
}

FrameDo stopHere();
FrameDo stopThen(FrameDo then);
FrameDo steps(std::initializer_list<FrameDo> list);
FrameDo holderTo(std::string label);          // the clip's parent, resting on that label
FrameDo holderStep(int frames);               // the parent one frame on (1) or back (-1)
FrameDo stopSound(int id);                    // straight through the catalogue, also after the level's end
FrameDo inputFlags(bool self, bool children); // the clip's own pointer-input flags
FrameDo playFrom(std::string label);          // a jump within the clip

} // namespace cw
