/*
 * Builds the actions of clip rows as closures that keep their own copies of their arguments and
 * act only when a clip runs them, passing itself in. Target, instance and counter are looked up
 * afresh at each run, so one row can serve many clips. Steps that branch pick a list and hand it
 * back to Clip::run, which makes them nest freely. A counter is reached through the target and not
 * kept in the step, so clips that use the same counter of one target share its count.
 */
#include "episode/clip/ClipSteps.hpp"

namespace cw::clip {

namespace {

// The target's instance at `path`, or the target itself for "": reported and a quiet stand-in when
// missing, as every dotted lookup; null only where the clip serves no target.
rt::MovieClip* instance(Clip& c, const std::string& path) {
    rt::DisplayObjectContainer* t = c.targetObject();
    if (!t) return nullptr;
    return path.empty() ? t->asMovieClip() : &t->mc(path);
}

// Wraps an action on a target's instance. The path is resolved at each run and not once, as the
// instance may differ from frame to frame; where the clip serves no target the action is skipped.
template <class Act> Step onInstance(std::string path, Act act) {
    return [path = std::move(path), act = std::move(act)](Clip& c) {
        if (rt::MovieClip* m = instance(c, path)) act(*m);
    };
}

template <class Act> Step onHolder(Act act) {
    return [act = std::move(act)](Clip& c) {
        if (rt::MovieClip* h = c.holder()) act(*h);
    };
}

} // namespace

// Lets a plain literal stand where a Call is expected: C++ allows one user-defined conversion in
// an implicit chain, and literal to string to Call would take two.
Call::Call(const char* name) : Call(std::string(name)) {}

Call::Call(std::string name) {
    run_ = [name = std::move(name)](Clip& c) {
        ClipTarget* t = c.target();
        // False stands both for a clip without a target and for a name the target does not bind.
        return t && t->callByName(name);
    };
}

// Needed for literals for the same reason as the one in Call.
Counter::Counter(const char* name) : Counter(std::string(name)) {}

Counter::Counter(std::string name) {
    find_ = [name = std::move(name)](Clip& c) -> int* {
        ClipTarget* t = c.target();
        return t ? t->counterByName(name) : nullptr;
    };
}

Step stop() {
    return [](Clip& c) { c.stop(); };
}

Step play() {
    return [](Clip& c) { c.play(); };
}

Step playFrom(int frame) {
    return [frame](Clip& c) { c.gotoAndPlay(frame); };
}

Step playFrom(std::string label) {
    return [label = std::move(label)](Clip& c) { c.gotoAndPlay(label); };
}

Step goTo(int frame) {
    return [frame](Clip& c) { c.gotoAndStop(frame); };
}

Step goTo(std::string label) {
    return [label = std::move(label)](Clip& c) { c.gotoAndStop(label); };
}

Step input(bool self, bool children) {
    return [self, children](Clip& c) {
        c.mouseEnabled = self;
        c.mouseChildren = children;
    };
}

Step selfInput(bool on) {
    return [on](Clip& c) { c.mouseEnabled = on; };
}

Step childInput(bool on) {
    return [on](Clip& c) { c.mouseChildren = on; };
}

Step buttonMode(bool on) {
    return [on](Clip& c) { c.buttonMode = on; };
}

Step holderTo(std::string label) {
    return onHolder([label = std::move(label)](rt::MovieClip& h) { h.gotoAndStop(label); });
}

Step holderTo(int frame) {
    return onHolder([frame](rt::MovieClip& h) { h.gotoAndStop(frame); });
}

Step holderStep(int by) {
    // Relative to the frame the holder shows when the step runs: on frame 5, a `by` of -1 stops it
    // on frame 4.
    return onHolder([by](rt::MovieClip& h) { h.gotoAndStop(h.currentFrame() + by); });
}

Step cue(std::string word) {
    return [word = std::move(word)](Clip& c) {
        if (ClipTarget* t = c.target()) t->cueWord(word);
    };
}

Step playSound(int id) {
    return [id](Clip& c) { c.playSound(id); };
}

Step stopSound(int id) {
    return [id](Clip& c) { c.stopSound(id); };
}

Step stopSounds(std::vector<int> ids) {
    return [ids = std::move(ids)](Clip& c) {
        for (int id : ids)
            c.stopSound(id);
    };
}

Step call(Call op) {
    return [op = std::move(op)](Clip& c) { op(c); };
}

Step callIfAny(std::string name) {
    return [name = std::move(name)](Clip& c) {
        ClipTarget* t = c.target();
        if (t && t->binds(name)) t->callByName(name);
    };
}

Step send(std::string path, std::string label) {
    return onInstance(std::move(path),
                      [label = std::move(label)](rt::MovieClip& m) { m.gotoAndStop(label); });
}

Step send(std::string path, int frame) {
    return onInstance(std::move(path), [frame](rt::MovieClip& m) { m.gotoAndStop(frame); });
}

Step sendPlaying(std::string path, int frame) {
    return onInstance(std::move(path), [frame](rt::MovieClip& m) { m.gotoAndPlay(frame); });
}

Step playOn(std::string path) {
    return onInstance(std::move(path), [](rt::MovieClip& m) { m.play(); });
}

Step sendStep(std::string path, int by) {
    return onInstance(std::move(path), [by](rt::MovieClip& m) { m.gotoAndStop(m.currentFrame() + by); });
}

Step show(std::string path, bool shown) {
    // The path goes through `child` and not `mc`, since `visible` belongs to any display object,
    // and the target too is taken as one.
    return [path = std::move(path), shown](Clip& c) {
        rt::DisplayObjectContainer* t = c.targetObject();
        if (!t) return;
        (path.empty() ? static_cast<rt::DisplayObject&>(*t) : t->child(path)).visible = shown;
    };
}

Step pass(Counter counter, int n, Passes steps) {
    return [counter = std::move(counter), n, steps = std::move(steps)](Clip& c) {
        int* at = counter.in(c);
        if (!at) return;
        // The count is raised first and copied, so steps that change the counter do not alter the
        // choice. With n = 2 and a counter at 0, the passes count 1 (below), 2 (at) and 3 (above),
        // unless a step resets it.
        const int count = ++*at;
        c.run(count < n ? steps.below : count == n ? steps.at : steps.above);
    };
}

Step count(Counter counter, std::vector<std::pair<int, Steps>> cases, Steps otherwise) {
    return
        [counter = std::move(counter), cases = std::move(cases), otherwise = std::move(otherwise)](Clip& c) {
            int* at = counter.in(c);
            if (!at) return;
            const int count = ++*at;
            // The first case that matches wins and ends the step, so a second case with the same
            // value does not run.
            for (const auto& [value, steps] : cases)
                if (count == value) {
                    c.run(steps);
                    return;
                }
            c.run(otherwise);
        };
}

Step countFrom(Counter counter, int n, Steps then, Steps below) {
    // `then` fills both `at` and `above`, which turns the exact match of `pass` into "at least n":
    // with n = 2, count 1 runs `below`, counts 2 and 3 run `then`.
    return pass(std::move(counter), n, {std::move(below), then, then});
}

Step add(Counter counter, int by) {
    return [counter = std::move(counter), by](Clip& c) {
        if (int* at = counter.in(c)) *at += by;
    };
}

Step zero(Counter counter) {
    return [counter = std::move(counter)](Clip& c) {
        if (int* at = counter.in(c)) *at = 0;
    };
}

Step ifCount(Counter counter, int n, Steps then, Steps otherwise) {
    return
        [counter = std::move(counter), n, then = std::move(then), otherwise = std::move(otherwise)](Clip& c) {
            // A target without this counter runs neither list; `otherwise` is for a counter that
            // exists and is below n.
            if (int* at = counter.in(c)) c.run(*at >= n ? then : otherwise);
        };
}

Step countThenCall(Counter counter, int n, Call op) {
    // The counter is zeroed before `op` runs, so `op` finds it at 0 and the pose can be counted
    // anew. `pass` and `zero` each hold a copy of `counter`, and both copies find the same int.
    return pass(counter, n, {.at = {stop(), zero(counter), call(std::move(op))}});
}

Step when(std::string test, Steps then, Steps otherwise) {
    return [test = std::move(test), then = std::move(then), otherwise = std::move(otherwise)](Clip& c) {
        // An unbound name tests false and so runs `otherwise`, while a clip without a target runs
        // neither list.
        if (ClipTarget* t = c.target()) c.run(t->testByName(test) ? then : otherwise);
    };
}

namespace {
// The template lets a frame number and a label share one body. The limit is tested before
// counting, unlike in `pass`: with limit 2 and a counter at 0, the first two calls replay (1, 2)
// and the third resets it to 0 and returns true. A limit of 0 gives true at once.
template <class Restart> bool counted(int& counter, Clip& c, int limit, const Restart& restart) {
    if (counter >= limit) {
        counter = 0;
        return true;
    }
    ++counter;
    c.gotoAndPlay(restart);
    return false;
}
} // namespace

bool passes(int& counter, Clip& c, int limit, int restart) {
    return counted(counter, c, limit, restart);
}

bool passes(int& counter, Clip& c, int limit, const std::string& restart) {
    return counted(counter, c, limit, restart);
}

Step all(Steps steps) {
    return [steps = std::move(steps)](Clip& c) { c.run(steps); };
}

} // namespace cw::clip
