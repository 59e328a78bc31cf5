// An 800x480 frame of 150 captioned emoji looks, ten moving each frame, two ways, each against bare Cairo
// painting the same cached surfaces at the same places:
// - whole frames: the renderer told to repaint everything (recording, comparing and painting every step)
//   against bare Cairo painting every step;
// - the damage path: the renderer as frames are drawn (only what changed is repainted) against bare Cairo
//   painting, clipped to the same damage, only the steps that touch it.
// Prints the medians and their ratios.

#include "render/Renderer.hpp"
#include "runtime/ClassSpace.hpp"
#include "runtime/MovieClip.hpp"
#include "runtime/Stage.hpp"

#include <benchmark/benchmark.h>

#include <algorithm>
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
        s.renderer.repaintAll();
        s.renderer.render(rt::Stage::current());
        benchmark::ClobberMemory();
    }
    state.counters["blits"] = s.renderer.lastFrame().blits;
    state.counters["rasterised"] = s.renderer.lastFrame().rasterised;
}

// Paints `blits` over white into `cr`, clipped to `damage` when given (only the blits that touch it).
void paintBare(cairo_t* cr, const std::vector<rt::Renderer::Blit>& blits,
               const std::vector<cairo_rectangle_int_t>* damage) {
    cairo_save(cr);
    if (damage) {
        for (const cairo_rectangle_int_t& r : *damage)
            cairo_rectangle(cr, r.x, r.y, r.width, r.height);
        cairo_clip(cr);
    }
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    for (const auto& b : blits) {
        const double x = std::round(b.matrix.tx), y = std::round(b.matrix.ty);
        if (damage) {
            const bool touches =
                std::any_of(damage->begin(), damage->end(), [&](const cairo_rectangle_int_t& r) {
                    return x < r.x + r.width && r.x < x + b.surface.width() && y < r.y + r.height &&
                           r.y < y + b.surface.height();
                });
            if (!touches) continue;
        }
        cairo_set_source_surface(cr, b.surface.get(), x, y);
        cairo_paint(cr);
    }
    cairo_restore(cr);
}

void BM_BareCairo(benchmark::State& state) {
    Scene& s = scene();
    std::vector<rt::Renderer::Blit> blits;
    s.renderer.setBlitLog(&blits);
    s.renderer.repaintAll();
    s.renderer.render(rt::Stage::current());
    s.renderer.setBlitLog(nullptr);

    rt::Surface target = rt::Surface::image(rt::Renderer::WIDTH, rt::Renderer::HEIGHT);
    cairo_t* cr = cairo_create(target.get());
    for (auto _ : state) {
        paintBare(cr, blits, nullptr);
        cairo_surface_flush(target.get());
        benchmark::ClobberMemory();
    }
    cairo_destroy(cr);
    state.counters["blits"] = double(blits.size());
}

void BM_RendererDamage(benchmark::State& state) {
    Scene& s = scene();
    int frame = 0;
    long pixels = 0, frames = 0;
    for (auto _ : state) {
        s.step(++frame);
        s.renderer.render(rt::Stage::current());
        benchmark::ClobberMemory();
        pixels += s.renderer.lastFrame().damagedPixels, ++frames;
    }
    state.counters["damaged px"] = frames ? double(pixels) / frames : 0;
    state.counters["painted"] = s.renderer.lastFrame().painted;
}

// Frames as the renderer recorded them: every step and the damage it repainted.
struct RecordedFrame {
    std::vector<rt::Renderer::Blit> blits;
    std::vector<cairo_rectangle_int_t> damage;
};

void BM_BareCairoDamage(benchmark::State& state) {
    Scene& s = scene();
    std::vector<RecordedFrame> frames(64);
    for (std::size_t i = 0; i < frames.size(); ++i) {
        s.step(int(i) + 1);
        s.renderer.setBlitLog(&frames[i].blits);
        s.renderer.render(rt::Stage::current());
        const cairo_region_t* region = s.renderer.lastDamage().region();
        for (int k = 0, n = cairo_region_num_rectangles(region); k < n; ++k) {
            cairo_rectangle_int_t r;
            cairo_region_get_rectangle(region, k, &r);
            frames[i].damage.push_back(r);
        }
    }
    s.renderer.setBlitLog(nullptr);

    rt::Surface target = rt::Surface::image(rt::Renderer::WIDTH, rt::Renderer::HEIGHT);
    cairo_t* cr = cairo_create(target.get());
    std::size_t i = 0;
    for (auto _ : state) {
        const RecordedFrame& f = frames[i++ % frames.size()];
        paintBare(cr, f.blits, &f.damage);
        cairo_surface_flush(target.get());
        benchmark::ClobberMemory();
    }
    cairo_destroy(cr);
}

BENCHMARK(BM_Renderer)->Unit(benchmark::kMillisecond)->Repetitions(15)->ReportAggregatesOnly(true);
BENCHMARK(BM_BareCairo)->Unit(benchmark::kMillisecond)->Repetitions(15)->ReportAggregatesOnly(true);
BENCHMARK(BM_RendererDamage)->Unit(benchmark::kMicrosecond)->Repetitions(15)->ReportAggregatesOnly(true);
BENCHMARK(BM_BareCairoDamage)->Unit(benchmark::kMicrosecond)->Repetitions(15)->ReportAggregatesOnly(true);

// Keeps the medians of processor time for the summary lines (steadier than wall time on a busy machine).
class MedianReporter : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> medians;
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs)
            if (r.aggregate_name == "median")
                medians[r.run_name.function_name] =
                    r.GetAdjustedCPUTime() *
                    (r.time_unit == benchmark::kMillisecond ? 1e3 : 1); // microseconds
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
    const auto line = [&](const char* what, const char* mine, const char* bare, const char* bareWhat,
                          bool target) {
        const auto r = reporter.medians.find(mine), b = reporter.medians.find(bare);
        if (r == reporter.medians.end() || b == reporter.medians.end() || b->second <= 0) return;
        const double ratio = r->second / b->second;
        std::printf("%s: renderer median %.3f ms, bare cairo %s %.3f ms, ratio %.2f", what, r->second * 1e-3,
                    bareWhat, b->second * 1e-3, ratio);
        if (target)
            std::printf(" (target at most %.1f): %s", kTarget,
                        ratio <= kTarget ? "within target" : "OVER TARGET");
        std::printf("\n");
    };
    line("whole frames", "BM_Renderer", "BM_BareCairo", "painting the same steps", true);
    // The renderer records and compares every step of the frame to find the damage; bare Cairo is handed it.
    line("damage path", "BM_RendererDamage", "BM_BareCairoDamage", "painting only the damage", false);
    return 0;
}
