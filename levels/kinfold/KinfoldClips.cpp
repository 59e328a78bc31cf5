/*
 * Builds frame scripts for animation clips out of small closures and registers them with the class
 * space. A step factory only stores its arguments; nothing happens until the clip reaches the
 * frame, when the closure made by pose looks up the level and runs that frame's steps in order.
 * Steps that need the level do nothing when that lookup gives null. Counters and flags belong to
 * the level and are found by name, so clips that name the same counter share one count.
 */
#include "KinfoldClips.hpp"

#include "KinfoldLevel.hpp"

#include "screens/ScriptedClip.hpp"

#include "runtime/ClassSpace.hpp"
#include "runtime/Diagnostics.hpp"

#include <algorithm>

namespace cw::kf {

namespace {

void run(const Steps& steps, ScriptedClip& clip, KinfoldLevel* level) {
    for (const auto& s : steps)
        s(clip, level);
}

} // namespace

ClipScript pose(std::string symbol, std::vector<At> frames, int up) {
    ClipScript script{std::move(symbol), {}};
    // Assigning by frame number means that of two entries for one frame the later replaces the
    // earlier; their steps are not merged.
    for (auto& at : frames)
        script.frames[at.frame] = [steps = std::move(at.steps), up](ScriptedClip& clip) {
            // The level is looked up on every run, because the clip has no parents yet when the
            // table is built. An ancestor of another type gives null.
            run(steps, clip, dynamic_cast<KinfoldLevel*>(clip.ancestor(up)));
        };
    return script;
}

int lastActingFrame(const ClipScript& script) {
    // Relies on the frames being kept in ascending order, so that the last key is the greatest. An
    // empty script gives 0, which passes the check in registerClips.
    return script.frames.empty() ? 0 : script.frames.rbegin()->first;
}

Step stop() {
    return [](ScriptedClip& clip, KinfoldLevel*) { clip.stop(); };
}

Step selfInput(bool on) {
    return [on](ScriptedClip& clip, KinfoldLevel*) { clip.mouseEnabled = on; };
}

Step childInput(bool on) {
    return [on](ScriptedClip& clip, KinfoldLevel*) { clip.mouseChildren = on; };
}

Step holderTo(std::string label) {
    return [label = std::move(label)](ScriptedClip& clip, KinfoldLevel*) {
        if (auto* holder = clip.ancestorClip(1)) holder->gotoAndStop(label);
    };
}

Step cue(std::string word) {
    return [word = std::move(word)](ScriptedClip&, KinfoldLevel* level) {
        if (level) level->playEffects(word);
    };
}

Step cut(int id) {
    return [id](ScriptedClip& clip, KinfoldLevel*) { clip.stopSound(id); };
}

Step done(std::string callback, bool ifAny) {
    return [callback = std::move(callback), ifAny](ScriptedClip&, KinfoldLevel* level) {
        // Without ifAny the call is made even if the level has no such callback; with it, such a
        // level is passed over.
        if (level && (!ifAny || level->answers(callback))) level->call(callback);
    };
}

Step count(std::string counter, std::vector<std::pair<int, Steps>> at) {
    return [counter = std::move(counter), at = std::move(at)](ScriptedClip& clip, KinfoldLevel* level) {
        int* n = level ? level->counter(counter) : nullptr;
        if (!n) return;
        ++*n;
        // Only the exact count acts: with a target of 3, passes one and two just count, the third
        // runs the steps, and a fourth does nothing unless a reset came between. If a target is
        // listed twice, the first wins.
        for (const auto& [target, steps] : at)
            if (*n == target) {
                run(steps, clip, level);
                return;
            }
    };
}

Step count(std::string counter, int target, Steps steps) {
    return count(std::move(counter), {{target, std::move(steps)}});
}

Step countFrom(std::string counter, int from, Steps steps) {
    return [counter = std::move(counter), from, steps = std::move(steps)](ScriptedClip& clip,
                                                                          KinfoldLevel* level) {
        int* n = level ? level->counter(counter) : nullptr;
        if (!n) return;
        // Unlike count, this keeps acting: with from at 3, passes 3, 4 and 5 each run the steps.
        if (++*n >= from) run(steps, clip, level);
    };
}

Step reset(std::string counter) {
    return [counter = std::move(counter)](ScriptedClip&, KinfoldLevel* level) {
        if (int* n = level ? level->counter(counter) : nullptr) *n = 0;
    };
}

Step when(std::string flag, Steps yes, Steps otherwise) {
    return [flag = std::move(flag), yes = std::move(yes),
            otherwise = std::move(otherwise)](ScriptedClip& clip, KinfoldLevel* level) {
        if (!level) return;
        run(level->flag(flag) ? yes : otherwise, clip, level);
    };
}

Step onLevel(int number, Steps steps) {
    return [number, steps = std::move(steps)](ScriptedClip& clip, KinfoldLevel* level) {
        if (level && level->constants().number == number) run(steps, clip, level);
    };
}

Step levelTo(std::string path, std::string label) {
    return [path = std::move(path), label = std::move(label)](ScriptedClip&, KinfoldLevel* level) {
        if (level) level->clip(path).gotoAndStop(label);
    };
}

Step levelFrame(std::string path, int frame) {
    return [path = std::move(path), frame](ScriptedClip&, KinfoldLevel* level) {
        if (level) level->clip(path).gotoAndStop(frame);
    };
}

Step levelShow(std::string path, bool visible) {
    return [path = std::move(path), visible](ScriptedClip&, KinfoldLevel* level) {
        if (level) level->clip(path).visible = visible;
    };
}

Step levelStep(std::string path, int by) {
    return [path = std::move(path), by](ScriptedClip&, KinfoldLevel* level) {
        if (!level) return;
        auto& c = level->clip(path);
        c.gotoAndStop(c.currentFrame() + by);
    };
}

Step bubbleShows(std::string bubble, std::string label) {
    return [bubble = std::move(bubble), label = std::move(label)](ScriptedClip&, KinfoldLevel* level) {
        if (!level) return;
        // The hint takes its label first, so it already stands right when the bubble starts to
        // play from frame 2.
        level->clip(bubble + ".hint").gotoAndStop(label);
        level->clip(bubble).gotoAndPlay(2);
    };
}

Step thinks(std::string asker, std::string wish) {
    return [asker = std::move(asker), wish = std::move(wish)](ScriptedClip&, KinfoldLevel* level) {
        if (level) level->thinkNow(level->asker(asker), wish);
    };
}

At counted(int frame, std::string counter, int target, std::string callback) {
    // The counter is reset before the callback, so a callback that writes to the same counter
    // keeps what it wrote.
    Steps then{stop(), reset(counter), done(std::move(callback))};
    return {frame, {count(std::move(counter), target, std::move(then))}};
}

At endsWith(int frame, std::string callback) {
    return {frame, {stop(), done(std::move(callback))}};
}

} // namespace cw::kf

namespace cw {

void registerClips(const std::vector<ClipScript>& table, EpisodeStatics& statics,
                   const rt::LibraryPtr& library) {
    auto& space = rt::ClassSpace::shared();
    for (const auto& script : table) {
        // A step on a frame the art's clip never reaches would never run.
        const rt::Symbol* symbol = library ? library->symbol(script.symbol) : nullptr;
        // A problem is reported, but the clip is registered all the same. With no library every
        // row counts as absent. A last step on frame 25 of a 25-frame clip passes; on frame 26 it
        // is reported.
        if (!symbol)
            rt::reportProblem("Kinfold: no clip \"" + script.symbol + "\" in the library");
        else if (kf::lastActingFrame(script) > symbol->frames)
            rt::reportProblem("Kinfold: clip \"" + script.symbol + "\" has " +
                              std::to_string(symbol->frames) + " frames but acts on frame " +
                              std::to_string(kf::lastActingFrame(script)));
        // The maker holds references to the script and the statics, so both must outlive the
        // registration: pass a table with static storage, not a temporary.
        space.registerClass(
            script.symbol, [&script, &statics] { return std::make_shared<ScriptedClip>(script, statics); },
            library);
    }
}

} // namespace cw
