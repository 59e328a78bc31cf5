// A level that cannot be lost (Playnook's clock never runs down) whose walkthrough waits for a wish that
// never comes: the player records it as lost with the line it waited on, leaves the episode by the
// host's back button and reaches the menu again, instead of waiting for ever; and the next episode's
// visit starts clean.

#include "../cookaroo/KitchenRun.hpp"

#include "runtime/Diagnostics.hpp"
#include "tests/support/ScratchFolder.hpp"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace cwtest {
namespace {

namespace fs = std::filesystem;

class StuckLevel : public KitchenRun {
protected:
    const cwtest::ScratchFolder scratch{"stuck_level"};
    const fs::path& dir = scratch.path();

    // The tree's host and Playnook flow, and a level 1 whose first wish is misspelt; with `festoria`,
    // the tree's Festoria walkthroughs too (the menu offers Festoria after Playnook).
    std::string walkthroughs(bool festoria = false) {
        fs::remove_all(dir);
        fs::create_directories(dir / "playnook");
        const fs::path tree = app::autoplay::defaultDir();
        fs::copy_file(tree / "host", dir / "host");
        fs::copy_file(tree / "playnook" / "flow", dir / "playnook" / "flow");
        if (festoria) fs::copy(tree / "festoria", dir / "festoria");
        std::ofstream(dir / "playnook" / "level1") << "level Step1_Playnook\n"
                                                      "on open mhint h_swingX\n"
                                                      "    tap rufo1.mhit\n";
        return dir.string();
    }
};

TEST_F(StuckLevel, IsLeftWithTheLineItWaitedOn) {
    std::vector<std::string> problems; // the reports are the point here
    auto failing = rt::setProblemHandler([&problems](const std::string& m) { problems.push_back(m); });
    app::autoplay::PlayOptions o;
    o.episode = "Playnook";
    o.dir = walkthroughs();
    o.levelStuckFrames = 2000;
    ASSERT_TRUE(play(o, {}, 8000)) << out.str();
    EXPECT_TRUE(onStage("btn_Games")) << "the menu again";
    ASSERT_EQ(player->results().size(), 1u);
    ASSERT_EQ(player->results().front().levels.size(), 1u);
    const auto& r = player->results().front().levels.front();
    EXPECT_FALSE(r.won);
    EXPECT_NE(out.str().find("Playnook level 1: lost with 0 points"), std::string::npos) << out.str();
    EXPECT_NE(
        out.str().find("no progress for 2000 frames, waiting on " + o.dir + "/playnook/level1:2: waited"),
        std::string::npos)
        << out.str();
    EXPECT_EQ(player->exitCode(), 1);
    EXPECT_EQ(problems.size(), 2u) << "the trigger that did not come, and the stuck level";
    rt::setProblemHandler(failing);
}

// The level left by the stuck limit is not the next visit's: that visit records no level of its own
// before its first one (once a phantom "level 0", lost after the stuck level's frames) and plays it
// at once.
TEST_F(StuckLevel, TheNextEpisodeStartsClean) {
    auto quiet = rt::setProblemHandler([](const std::string&) {}); // the stuck level's reports
    app::autoplay::PlayOptions o;
    o.episode = "all";
    o.dir = walkthroughs(true);
    o.levelStuckFrames = 2000;
    const std::string festoriaWon = "Festoria level 1: won";
    ASSERT_TRUE(play(
        o, [&] { return out.str().find(festoriaWon) != std::string::npos; }, 12000))
        << out.str();
    rt::setProblemHandler(quiet);
    EXPECT_EQ(out.str().find(" level 0:"), std::string::npos) << out.str();
    ASSERT_EQ(player->results().size(), 2u);
    const auto& festoria = player->results()[1];
    ASSERT_EQ(festoria.levels.size(), 1u) << out.str();
    EXPECT_EQ(festoria.levels[0].level, 1);
    EXPECT_TRUE(festoria.levels[0].won);
}

} // namespace
} // namespace cwtest
