// How long each episode's stand-in library takes to load: the work an episode start does in the gap
// between two frames. BM_LoadLibrary is the load as the game does it, from the prepared form the build
// made; BM_LoadLibraryJson reads and checks the JSON files, as a load does when they changed since.

#include "levels/EpisodeList.hpp"
#include "runtime/library/LibraryLoader.hpp"
#include "runtime/library/PreparedLibrary.hpp"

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

} // namespace

BENCHMARK(BM_LoadLibrary)->DenseRange(0, cw::EPISODE_COUNT)->Unit(benchmark::kMillisecond)->MinTime(0.2);
BENCHMARK(BM_LoadLibraryJson)->DenseRange(0, cw::EPISODE_COUNT)->Unit(benchmark::kMillisecond)->MinTime(0.2);
BENCHMARK_MAIN();
