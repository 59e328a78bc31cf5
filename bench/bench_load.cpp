// How long each episode's stand-in library takes to load: the work an episode start does in the gap
// between two frames. BM_LoadLibrary is the load as the game does it, from the prepared form the build
// made; BM_LoadLibraryJson reads and checks the JSON files, as a load does when they changed since.
// BM_LoadManySymbols loads a library of many symbols in one object from its text: its time grows in step
// with their number (tests/library/load_cost_test.py counts the instructions).

#include "levels/EpisodeList.hpp"
#include "runtime/library/LibraryLoader.hpp"
#include "runtime/library/PreparedLibrary.hpp"
#include "tests/library/ManySymbols.hpp"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

namespace {

// The host's library first, then the episodes' in menu order.
std::string moduleOf(std::int64_t index) {
    return index == 0 ? "host" : std::string(cw::MENU_ORDER[static_cast<std::size_t>(index - 1)]);
}

void load(benchmark::State& state, bool prepared) {
    const std::string module = moduleOf(state.range(0));
    const std::string file = std::string(CW_SOURCE_DIR) + "/assets/" + module + "/library.json";
    const std::string preparedFile = prepared ? rt::preparedLibraryFile(file) : "";
    state.SetLabel(module);
    for (auto _ : state) {
        rt::LibraryLoadResult r = rt::loadLibrary(file, preparedFile);
        if (!r.ok()) state.SkipWithError(r.errors.empty() ? "did not load" : r.errors.front().c_str());
        if (r.prepared != prepared) state.SkipWithError("the prepared form did not match; build it first");
        benchmark::DoNotOptimize(r);
    }
}

void BM_LoadLibrary(benchmark::State& state) {
    load(state, true);
}
void BM_LoadLibraryJson(benchmark::State& state) {
    load(state, false);
}

void BM_LoadManySymbols(benchmark::State& state) {
    const std::string text = manySymbolsLibrary(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        rt::LibraryLoadResult r = rt::loadLibraryFromString(text, "lib.json");
        if (!r.ok()) state.SkipWithError("did not load");
        benchmark::DoNotOptimize(r);
    }
    state.SetComplexityN(state.range(0));
}

} // namespace

BENCHMARK(BM_LoadLibrary)->DenseRange(0, cw::EPISODE_COUNT)->Unit(benchmark::kMillisecond)->MinTime(0.2);
BENCHMARK(BM_LoadLibraryJson)->DenseRange(0, cw::EPISODE_COUNT)->Unit(benchmark::kMillisecond)->MinTime(0.2);
BENCHMARK(BM_LoadManySymbols)
    ->RangeMultiplier(2)
    ->Range(2000, 16000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();
BENCHMARK_MAIN();
