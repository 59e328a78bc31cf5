// A full 800x480 frame of 150 captioned emoji looks (ten moving each frame) through the renderer, against
// bare Cairo painting the same cached surfaces at the same places. Prints both medians and their ratio.

#include "render/Renderer.hpp"
#include "runtime/ClassSpace.hpp"
#include "runtime/MovieClip.hpp"
#include "runtime/Stage.hpp"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kLooks = 150, kMoving = 10, kColumns = 15;
constexpr double kTarget = 1.5;

rt::LibraryPtr makeLibrary() {
    static const char* const emoji[] = {"🍼", "🧸", "🐤", "🍎", "🎈", "🧦", "🛁", "🌙", "⭐", "🐟"};
    auto lib = std::make_shared<rt::Library>();
    lib->module = "bench";
    for (int i = 0; i < 10; ++i) {
        rt::Symbol s;
        s.name = "toy" + std::to_string(i);
        s.hasLook = true;
        s.look.emoji = emoji[i];
        s.look.box = {-22, -22, 44, 44};
        s.look.captionSize = 10;
        // Most stand-in captions are fixed words; some show the instance name.
        s.look.caption = i % 3 == 0 ? "{name}" : s.name;
        lib->symbols[s.name] = s;
    }
    return lib;
}

struct Scene {
    rt::LibraryPtr library = makeLibrary();
    std::vector<rt::MovieClipPtr> clips;
    rt::Renderer renderer;

    Scene() {
        rt::Stage::reset();
        for (int i = 0; i < kLooks; ++i) {
            auto clip = rt::createClip<rt::MovieClip>("toy" + std::to_string(i % 10), library);
            clip->name = "toy_" + std::to_string(i);
            clip->x = 30 + (i % kColumns) * 52;
            clip->y = 28 + (i / kColumns) * 46;
            rt::Stage::current().addChild(clip);
            clips.push_back(clip);
        }
        renderer.render(rt::Stage::current()); // fills the cache
    }
    void step(int frame) {
        for (int i = 0; i < kMoving; ++i) {
            rt::MovieClip& c = *clips[i * (kLooks / kMoving)];
            c.x = 30 + std::fmod(c.x - 30 + 3 + frame % 2, 760);
        }
    }
};

Scene& scene() {
    static Scene s;
    return s;
}

void BM_Renderer(benchmark::State& state) {
    Scene& s = scene();
    int frame = 0;
    for (auto _ : state) {
        s.step(++frame);
        s.renderer.render(rt::Stage::current());
        benchmark::ClobberMemory();
    }
    state.counters["blits"] = s.renderer.lastFrame().blits;
    state.counters["rasterised"] = s.renderer.lastFrame().rasterised;
}

void BM_BareCairo(benchmark::State& state) {
    Scene& s = scene();
    std::vector<rt::Renderer::Blit> blits;
    s.renderer.setBlitLog(&blits);
    s.renderer.render(rt::Stage::current());
    s.renderer.setBlitLog(nullptr);

    rt::Surface target = rt::Surface::image(rt::Renderer::WIDTH, rt::Renderer::HEIGHT);
    cairo_t* cr = cairo_create(target.get());
    for (auto _ : state) {
        cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_paint(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
        for (const auto& b : blits) {
            cairo_set_source_surface(cr, b.surface.get(), std::round(b.matrix.tx), std::round(b.matrix.ty));
            cairo_paint(cr);
        }
        cairo_surface_flush(target.get());
        benchmark::ClobberMemory();
    }
    cairo_destroy(cr);
    state.counters["blits"] = double(blits.size());
}

BENCHMARK(BM_Renderer)->Unit(benchmark::kMillisecond)->Repetitions(15)->ReportAggregatesOnly(true);
BENCHMARK(BM_BareCairo)->Unit(benchmark::kMillisecond)->Repetitions(15)->ReportAggregatesOnly(true);

// Keeps the medians for the summary line.
class MedianReporter : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> medians;
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs)
            if (r.aggregate_name == "median") medians[r.run_name.function_name] = r.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
};

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    const auto r = reporter.medians.find("BM_Renderer"), b = reporter.medians.find("BM_BareCairo");
    if (r != reporter.medians.end() && b != reporter.medians.end() && b->second > 0) {
        const double ratio = r->second / b->second;
        std::printf(
            "renderer median %.3f ms, bare cairo median %.3f ms, ratio %.2f (target at most %.1f): %s\n",
            r->second, b->second, ratio, kTarget, ratio <= kTarget ? "within target" : "OVER TARGET");
    }
    return 0;
}
