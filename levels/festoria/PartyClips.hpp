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

// The clip stops on this frame, then acts.
inline std::function<void(ScriptedClip&)> stopThen(std::function<void(ScriptedClip&)> act) {
    return [act](ScriptedClip& clip) {
        clip.stop();
        act(clip);
    };
}

// Several of the scene's clips to labels at once: {path, label} pairs, by the scene's go.
template <class T>
std::function<void(ScriptedClip&)> sceneTo(std::vector<std::pair<const char*, const char*>> moves, int up = 2) {
    return on<T>(
        [moves](T& scene, ScriptedClip&) {
            for (const auto& [path, label] : moves)
                scene.go(path, label);
        },
        up);
}

// A looping pose's pass, counted in one of the scene's counters: at `limit` or more (exactly `limit`
// when `exact`) `done` runs, otherwise the clip plays again from `again` (0: it plays on).
template <class T>
std::function<void(ScriptedClip&)> countPasses(int T::*counter, int limit, std::function<void(T&, ScriptedClip&)> done,
                                               int again = 1, bool exact = false, int up = 2) {
    return on<T>(
        [=](T& scene, ScriptedClip& clip) {
            const int n = ++(scene.*counter);
            if (exact ? n == limit : n >= limit)
                done(scene, clip);
            else if (again > 0)
                clip.gotoAndPlay(again);
        },
        up);
}

} // namespace partyclip

// The card house's poses.
const std::vector<ClipScript>& cardHouseClips();
// The living room's poses, props and the popup's star row.
const std::vector<ClipScript>& livingRoomClips();
// Rufo's body parts, which choose their frames from his appearance flags (bedroom and bath).
const std::vector<ClipScript>& rufoPartClips();
// The bedroom's poses and props.
const std::vector<ClipScript>& bedroomClips();
// The bath's poses and props.
const std::vector<ClipScript>& bathClips();

} // namespace cw
