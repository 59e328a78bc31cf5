#pragma once
// The clip steps: what a clip's frame does, written as a list in its row (Clip.hpp). A step acts on the
// clip itself, on its holder (the parent clip), on the sound controller, or on the target it serves (its
// level or screen, ClipTarget.hpp) and that target's instances. A step that needs the target does
// nothing where the clip serves none, so a clip that also stands outside its level only moves itself.
//
// How a clip reaches its level, one rule for every episode:
// - a clip that serves one level class calls that class's members: `call(&Step2_Sample::wishDone)`,
//   counters and tests by member pointer; the row's class check (`ClipRow::serves`) makes sure of it;
// - a clip shared by several levels or screens calls names each target binds: `call("thinkDone")`;
// - a lambda (`with<L>`, `when<L>`) only for a one-liner; a longer reaction is a named member of the
//   level, called as above. A clip never casts its target itself (no `targetAs<L>()` in a level's code).
// A member step acts only while the target is of that class.
//
//     using namespace clip;
//     {"bodyBabythinks_290", {{13, {pass("loopCntH", 2, {.at = {stop(), zero("loopCntH"),
//     call("thinkDone")}})}}}},
//     {"rufo_Say_Mamasay_162", {{18, {call(&Step1_Sample::wantMomDone)}}}},
//     {"MC_Mom_zippan_225", {{5, {stop(), cue("momCame"), send("rufo", "laugh")}}}},

#include "episode/clip/Clip.hpp"
#include "episode/clip/ClipTarget.hpp"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace cw::clip {

// An operation of the target: a bound name, or a member of the target's class L.
class Call {
public:
    Call(const char* name);
    Call(std::string name);
    template <class L> Call(void (L::*method)()) {
        run_ = [method](Clip& c) {
            L* l = c.targetAs<L>();
            if (l) (l->*method)();
            return l != nullptr;
        };
    }
    // Runs it; false when the clip's target has no such operation.
    bool operator()(Clip& c) const { return run_(c); }

private:
    std::function<bool(Clip&)> run_;
};

// A counter of the target: a bound name, or a member of the target's class L.
class Counter {
public:
    Counter(const char* name);
    Counter(std::string name);
    template <class L> Counter(int L::*member) {
        find_ = [member](Clip& c) -> int* {
            L* l = c.targetAs<L>();
            return l ? &(l->*member) : nullptr;
        };
    }
    int* in(Clip& c) const { return find_(c); } // null when the target has no such counter

private:
    std::function<int*(Clip&)> find_;
};

// The steps of one counted pass, by where the new count stands against the pass's number.
struct Passes {
    Steps below{};
    Steps at{};
    Steps above{};
};

// The clip itself.
Step stop();
Step play();
Step playFrom(int frame);
Step playFrom(std::string label);
Step goTo(int frame); // there, stopped
Step goTo(std::string label);
Step input(bool self, bool children); // its pointer-input flags
Step selfInput(bool on);
Step childInput(bool on);
Step buttonMode(bool on = true); // the pointer turns into a hand over it

// Its holder (the parent clip), stopped on a label or frame, or moved a number of frames on or back.
Step holderTo(std::string label);
Step holderTo(int frame);
Step holderStep(int by);

// Sounds: a cue word through the target (silent where the clip serves none), or a sound id straight
// through the episode's controller.
Step cue(std::string word);
Step playSound(int id);
Step stopSound(int id);
Step stopSounds(std::vector<int> ids);

// The target's operations.
Step call(Call op);
// A named operation when the target binds it; nothing otherwise (`call` leaves an unbound name to the
// target, which may report it).
Step callIfAny(std::string name);

// The target's instances, by dotted path ("" is the target itself): stopped on a label or frame, played
// from a frame, played on, moved a number of frames, shown or hidden.
Step send(std::string path, std::string label);
Step send(std::string path, int frame);
Step sendPlaying(std::string path, int frame);
Step playOn(std::string path);
Step sendStep(std::string path, int by);
Step show(std::string path, bool shown = true);

// Counters. `pass`: the counter + 1, then `below`, `at` or `above` by the new count against `n`.
Step pass(Counter counter, int n, Passes steps);
// The counter + 1, then the steps of the count it has reached, if any, else `otherwise`.
Step count(Counter counter, std::vector<std::pair<int, Steps>> cases, Steps otherwise = {});
// The counter + 1, then `then` once the new count is at least `n`, else `below`.
Step countFrom(Counter counter, int n, Steps then, Steps below = {});
Step add(Counter counter, int by = 1);
Step zero(Counter counter);
// No count: `then` while the counter is at least `n`, else `otherwise`.
Step ifCount(Counter counter, int n, Steps then, Steps otherwise = {});
// The usual counted pose: at exactly `n` the clip stops, the counter goes back to 0 and `op` runs.
Step countThenCall(Counter counter, int n, Call op);

// Tests: a bound test by name, or a test of the target as its class L.
Step when(std::string test, Steps then, Steps otherwise = {});
template <class L> Step when(std::function<bool(L&)> test, Steps then, Steps otherwise = {}) {
    return [test = std::move(test), then = std::move(then), otherwise = std::move(otherwise)](Clip& c) {
        if (L* l = c.targetAs<L>()) c.run(test(*l) ? then : otherwise);
    };
}
// Steps only while the target is of class L (a clip that serves levels of several classes).
template <class L> Step only(Steps steps) {
    return [steps = std::move(steps)](Clip& c) {
        if (c.targetAs<L>()) c.run(steps);
    };
}
// An action of the level class L's own, with the clip.
template <class L> Step with(std::function<void(L&, Clip&)> act) {
    return [act = std::move(act)](Clip& c) {
        if (L* l = c.targetAs<L>()) act(*l, c);
    };
}
// For an action written as code: one counted replay. True once `counter` has reached `limit` (it then
// goes back to 0); otherwise the counter + 1 and the clip plays again from `restart`.
bool passes(int& counter, Clip& c, int limit, int restart = 1);
bool passes(int& counter, Clip& c, int limit, const std::string& restart);

// Several steps as one (where a step is expected).
Step all(Steps steps);

} // namespace cw::clip
