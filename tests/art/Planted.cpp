/*
 * Puts a throwaway clip on the running level for the length of one watcher call and collects the
 * test failures that result. PlantedLooks makes clips from a library built out of JSON text,
 * plantedIn wraps a watcher so that the plant runs before it and the clip leaves after it, and
 * failuresOf holds back what the checks report.
 */
#include "Planted.hpp"

#include "app/autoplay/LevelView.hpp"
#include "episode/LevelBase.hpp"
#include "runtime/ClassSpace.hpp"
#include "runtime/MovieClip.hpp"
#include "runtime/library/LibraryLoader.hpp"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace cwtest {

PlantedLooks::PlantedLooks(const std::string& symbols) {
    const rt::LibraryLoadResult loaded =
        rt::loadLibraryFromString(R"({"module": "Planted", "symbols": {)" + symbols + "}}", "planted.json");
    // A load error fails the test at once; with no library, make returns null.
    for (const std::string& e : loaded.errors)
        ADD_FAILURE() << e;
    library_ = loaded.library;
}

std::shared_ptr<rt::MovieClip> PlantedLooks::make(const std::string& symbol, const std::string& name) const {
    if (!library_) return nullptr;
    auto clip = rt::createClip<rt::MovieClip>(symbol, library_);
    if (!clip) return nullptr;
    clip->name = name;
    clip->mouseEnabled = false;
    clip->mouseChildren = false;
    return clip;
}

PlayWatch plantedIn(const PlayWatch& watch, Plant plant) {
    PlayWatch planted = watch;
    planted.frame = [frame = watch.frame, plant = std::move(plant)](const PlayedFrame& f) {
        const auto view = app::autoplay::LevelView::running();
        // Holding the clip keeps it alive until it is taken off. Outside a level the plant is not
        // run, but the watcher still is.
        const std::shared_ptr<rt::DisplayObject> look = view ? plant(view.kit(), f) : nullptr;
        if (frame) frame(f);
        if (look && look->parent()) look->parent()->removeChild(look.get());
    };
    return planted;
}

app::autoplay::PlayOptions oneLevel(const std::string& episode, int level) {
    app::autoplay::PlayOptions play;
    play.episode = episode;
    play.level = level;
    return play;
}

std::vector<std::string> failuresOf(const std::function<void()>& run) {
    ::testing::TestPartResultArray results;
    {
        // The reporter's scope ends before the results are read, so later failures reach the test
        // again.
        const ::testing::ScopedFakeTestPartResultReporter held(
            ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &results);
        run();
    }
    std::vector<std::string> out;
    for (int i = 0; i < results.size(); ++i)
        if (results.GetTestPartResult(i).failed()) out.push_back(results.GetTestPartResult(i).message());
    return out;
}

} // namespace cwtest
