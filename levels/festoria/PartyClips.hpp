#pragma once
// The party scenes' animation clips as rows: per frame, what the clip does (a cue, a count, a callback
// of its scene). A clip reaches its scene a fixed number of parents up and acts only when the scene is
// of the class it serves.

#include "screens/ClipScript.hpp"
#include "screens/ScriptedClip.hpp"

#include <functional>
#include <utility>
#include <vector>

namespace cw {

namespace partyclip {

// Runs `act` on the scene `up` parents above the clip, when it is a T.
template <class T>
std::function<void(ScriptedClip&)> on(std::function<void(T&, ScriptedClip&)> act, int up = 2) {
    return [act, up](ScriptedClip& clip) {
        if (auto* scene = dynamic_cast<T*>(clip.ancestor(up))) act(*scene, clip);
    };
}
template <class T> std::function<void(ScriptedClip&)> call(void (T::*method)(), int up = 2) {
    return on<T>([method](T& scene, ScriptedClip&) { (scene.*method)(); }, up);
}
template <class T> std::function<void(ScriptedClip&)> cue(const char* word, int up = 2) {
    return on<T>([word](T& scene, ScriptedClip&) { scene.playEffects(word); }, up);
}
// A pose that ends on its last frame: it stops there, then calls its scene.
template <class T> std::function<void(ScriptedClip&)> stopAndCall(void (T::*method)(), int up = 2) {
    return [method, up](ScriptedClip& clip) {
        clip.stop();
        if (auto* scene = dynamic_cast<T*>(clip.ancestor(up))) (scene->*method)();
    };
}

// The clip's holder (its parent) to a label.
inline std::function<void(ScriptedClip&)> holderTo(const char* label) {
    return [label](ScriptedClip& clip) {
        if (auto* holder = clip.ancestorClip(1)) holder->gotoAndStop(label);
    };
}

} // namespace partyclip

// The card house's poses.
const std::vector<ClipScript>& cardHouseClips();
// The living room's poses, props and the popup's star row.
const std::vector<ClipScript>& livingRoomClips();

} // namespace cw
