/*
 * Turns rows of per-frame steps into the behaviour of an animation clip. On construction a clip
 * registers a script for each frame in its row; when that frame shows, its steps run in list order
 * with the clip as argument. The factories below build those steps as closures holding their own
 * paths, labels and counter names. Steps that touch the level look it up through the parents when
 * they run, so they do nothing while the clip has no level above it.
 */
#include "SceneClip.hpp"

#include "Cradlewee1.hpp"
#include "Cradlewee1Level.hpp"

#include "sound/SoundController.hpp"

namespace cw {

// The row is held by reference and the frame scripts refer to its step lists, so the row must
// outlive the clip.
SceneClip::SceneClip(const ClipRow& row) : row_(row) {}

SceneClip::~SceneClip() = default;

void SceneClip::construct() {
    for (const auto& [frame, steps] : row_.frames)
        addFrameScript(frame, [this, &steps = steps] {
            const auto keep = shared(); // a step may take the clip off its holder
            for (const auto& step : steps)
                step(*this);
        });
}

// The walk starts at the parent and the nearest match wins. Callers must expect null, which is
// what a clip outside a level gets.
Cradlewee1Level* SceneClip::level() const {
    for (auto* node = parent(); node; node = node->parent())
        if (auto* l = dynamic_cast<Cradlewee1Level*>(node)) return l;
    return nullptr;
}

rt::MovieClip* SceneClip::holder() const {
    return parent() ? parent()->asMovieClip() : nullptr;
}

namespace scene {

namespace {

Step onLevel(std::function<void(Cradlewee1Level&)> act) {
    return [act = std::move(act)](SceneClip& c) {
        if (auto* l = c.level()) act(*l);
    };
}

void run(const Steps& steps, SceneClip& c) {
    for (const auto& step : steps)
        step(c);
}

} // namespace

Step stop() {
    return [](SceneClip& c) { c.stop(); };
}

Step playFrom(int frame) {
    return [frame](SceneClip& c) { c.gotoAndPlay(frame); };
}

Step playFrom(std::string label) {
    return [label = std::move(label)](SceneClip& c) { c.gotoAndPlay(label); };
}

Step cue(std::string word) {
    return onLevel([word = std::move(word)](Cradlewee1Level& l) { l.playEffects(word); });
}

Step call(std::string operation) {
    return onLevel([operation = std::move(operation)](Cradlewee1Level& l) { l.call(operation); });
}

Step stopSound(int id) {
    // Straight to the catalogue: it acts also after the level has ended.
    return [id](SceneClip&) {
        if (auto& sounds = Cradlewee1::statics().soundController) sounds->stopSound(id);
    };
}

Step parentTo(std::string label) {
    return [label = std::move(label)](SceneClip& c) {
        if (auto* h = c.holder()) h->gotoAndStop(label);
    };
}

Step sendTo(std::string path, std::string label) {
    return onLevel([path = std::move(path), label = std::move(label)](Cradlewee1Level& l) {
        l.clip(path).gotoAndStop(label);
    });
}

Step sendFrame(std::string path, int frame) {
    return onLevel([path = std::move(path), frame](Cradlewee1Level& l) { l.clip(path).gotoAndStop(frame); });
}

Step playOn(std::string path) {
    return onLevel([path = std::move(path)](Cradlewee1Level& l) { l.clip(path).play(); });
}

Step reveal(std::string path, bool shown) {
    return onLevel([path = std::move(path), shown](Cradlewee1Level& l) { l.clip(path).visible = shown; });
}

Step input(bool self, bool children) {
    return [self, children](SceneClip& c) {
        c.mouseEnabled = self;
        c.mouseChildren = children;
    };
}

Step zero(std::string counter) {
    return onLevel([counter = std::move(counter)](Cradlewee1Level& l) {
        if (int* n = l.counter(counter)) *n = 0;
    });
}

// The counter rises before the comparison: from 0, with cases 2 and 5, the first pass reaches 1
// and runs the otherwise list, the second runs case 2. Without a level or such a counter neither
// list runs.
Step count(std::string counter, std::vector<std::pair<int, Steps>> cases, Steps otherwise) {
    return [counter = std::move(counter), cases = std::move(cases),
            otherwise = std::move(otherwise)](SceneClip& c) {
        auto* l = c.level();
        int* count = l ? l->counter(counter) : nullptr;
        if (!count) return;
        const int n = ++*count;
        for (const auto& [value, steps] : cases)
            if (n == value) {
                run(steps, c);
                return;
            }
        run(otherwise, c);
    };
}

// With limit 3, two passes just count and the third stops, zeroes and calls. Zeroing precedes the
// call so that a value the operation sets in the counter survives. A counter already above the
// limit matches no case, so the clip is not stopped.
Step countThenCall(std::string counter, int limit, std::string operation) {
    return count(counter, {{limit, {stop(), zero(counter), call(std::move(operation))}}});
}

Step when(std::function<bool(Cradlewee1Level&)> test, Steps then, Steps otherwise) {
    return [test = std::move(test), then = std::move(then), otherwise = std::move(otherwise)](SceneClip& c) {
        auto* l = c.level();
        if (!l) return;
        run(test(*l) ? then : otherwise, c);
    };
}

Step custom(std::function<void(SceneClip&, Cradlewee1Level&)> act) {
    return [act = std::move(act)](SceneClip& c) {
        if (auto* l = c.level()) act(c, *l);
    };
}

} // namespace scene

} // namespace cw
