// One frame of logic: a tick of a display list of 2,000 clips (200 playing, 50 of them with frame
// actions, 20 per-frame listeners) plus one pointer move with its target search.

#include "runtime/ClassSpace.hpp"
#include "runtime/MovieClip.hpp"
#include "runtime/Stage.hpp"
#include "runtime/library/Symbol.hpp"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Totals over a whole run, shared by the clips' callbacks and BM_Frame, which zeroes them at its
// start because the benchmark library may call it several times with different iteration counts.
int actionsRun = 0, perFrameCalls = 0;

// A clip with actions on three of its frames, as a level's animated characters have.
class Actor : public rt::MovieClip {
public:
    Actor() {
        addFrameScript(1, [] { ++actionsRun; });
        addFrameScript(5, [] { ++actionsRun; });
        // Jumps back before the ten frames can wrap, so playback settles into frames 2 to 10: the
        // action on frame 1 drops out after the start and the one on frame 5 recurs. This jump
        // itself is not counted.
        addFrameScript(10, [this] { gotoAndPlay(2); });
    }
};

rt::Symbol makeSymbol(const std::string& name, int frames, bool stopped) {
    rt::Symbol s;
    s.name = name;
    s.frames = frames;
    s.hasLook = true;
    s.look.box = {-20, -20, 40, 40};
    s.autoPlay = !stopped;
    return s;
}

rt::Placement place(int id, const std::string& name, const std::string& symbol, int from, int to) {
    rt::Placement p;
    p.id = id, p.name = name, p.symbol = symbol, p.from = from, p.to = to;
    return p;
}

std::shared_ptr<rt::Library> makeLibrary() {
    auto lib = std::make_shared<rt::Library>();
    lib->module = "bench";
    // std::move is only a cast here, so s.name is still intact when it is read as the key.
    auto add = [&](rt::Symbol s) { lib->symbols[s.name] = std::move(s); };
    add(makeSymbol("Limb", 1, false));
    add(makeSymbol("Still", 3, true));
    rt::Symbol walker = makeSymbol("Walker", 20, false);
    walker.labels = {{"walk", 1}, {"turn", 11}};
    // The arm gives way to the leg at the "turn" label, so a playing walker also changes its
    // children, while the body stays throughout.
    walker.placements = {place(1, "body", "Limb", 1, 20), place(2, "arm", "Limb", 1, 10),
                         place(3, "leg", "Limb", 11, 20)};
    add(walker);
    add(makeSymbol("Actor", 10, false));
    rt::Symbol group = makeSymbol("Group", 1, false);
    group.hasLook = false;
    add(group);
    return lib;
}

void BM_Frame(benchmark::State& state) {
    actionsRun = perFrameCalls = 0;
    rt::Stage::reset();
    rt::ClassSpace& space = rt::ClassSpace::shared();
    space.clear();
    auto lib = makeLibrary();
    space.registerLibrary(lib);
    space.registerClass<Actor>("Actor");
    rt::Stage& stage = rt::Stage::current();
    int made = 0;
    for (int g = 0; g < 20; ++g) {
        auto group = space.createAs<rt::MovieClip>("Group");
        group->name = "group" + std::to_string(g);
        stage.addChild(group);
        for (int i = 0; i < 100; ++i, ++made) {
            // Of every 40 clips, 36 are Still, one is an Actor (made 0, 40, ...) and three are
            // Walkers (10, 20, 30): 1,800, 50 and 150 in all.
            const char* kind = made % 10 != 0 ? "Still" : made % 40 == 0 ? "Actor" : "Walker";
            auto clip = space.create(kind);
            // The pair of positions repeats only after 2,400 clips, so no two of the 2,000
            // coincide within the stage coordinates; clip 25 lands at 125, 365.
            clip->x = (made * 37) % 800;
            clip->y = (made * 53) % 480;
            // Picks clips 1, 101, ... 1901, all of them Still, so the listeners sit on clips that
            // do not play.
            if (made % 100 == 1)
                clip->addEventListener(rt::EventType::ENTER_FRAME, [](rt::Event&) { ++perFrameCalls; });
            group->addChild(clip);
        }
    }
    double px = 0;
    for (auto _ : state) {
        stage.tick();
        // Sweeps 7, 14, ... 784, then returns to 0, so the target search meets different clips
        // from frame to frame.
        px = px > 780 ? 0 : px + 7;
        stage.pointerMove(px, 240);
    }
    // Per frame: the counting actions run and the per-frame listener calls.
    state.counters["actions"] = benchmark::Counter(actionsRun, benchmark::Counter::kAvgIterations);
    state.counters["listeners"] = benchmark::Counter(perFrameCalls, benchmark::Counter::kAvgIterations);
    // Drops the clips and registrations, which would otherwise outlive this run in the shared
    // stage and class space.
    rt::Stage::reset();
    space.clear();
}
BENCHMARK(BM_Frame)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
