// How long each episode's stand-in library takes to load: the work an episode start does in the gap
// between two frames, almost all of it reading and checking the library files.

#include "runtime/library/LibraryLoader.hpp"

#include <benchmark/benchmark.h>

#include <string>

namespace {

const char* const kModules[] = {"host",     "Cookaroo",  "Cradlewee",      "Cradlewee1", "Kinfold",
                                "Kinmuddle", "Kinouting", "CradleweeBaby2", "Playnook",   "Festoria"};

void BM_LoadLibrary(benchmark::State& state) {
    const std::string file = std::string(CW_SOURCE_DIR) + "/assets/" + kModules[state.range(0)] + "/library.json";
    state.SetLabel(kModules[state.range(0)]);
    for (auto _ : state) {
        rt::LibraryLoadResult r = rt::loadLibrary(file);
        if (!r.ok()) state.SkipWithError(r.errors.empty() ? "did not load" : r.errors.front().c_str());
        benchmark::DoNotOptimize(r);
    }
}

} // namespace

BENCHMARK(BM_LoadLibrary)->DenseRange(0, 9)->Unit(benchmark::kMillisecond)->MinTime(0.2);
BENCHMARK_MAIN();
