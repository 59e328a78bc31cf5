// A level that cannot be lost (Playnook's clock never runs down) whose walkthrough waits for a wish that
// never comes: the player records it as lost with the line it waited on, leaves the episode by the
// host's back button and reaches the menu again, instead of waiting for ever.

#include "../cookaroo/KitchenRun.hpp"

#include "runtime/Diagnostics.hpp"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace cwtest {
namespace {

namespace fs = std::filesystem;

class StuckLevel : public KitchenRun {
protected:
    // The process id in the name: two runs of this program at once share /tmp.
    const fs::path dir = fs::temp_directory_path() / ("cw-stuck-level-" + std::to_string(getpid()));
    void TearDown() override {
        fs::remove_all(dir);
        KitchenRun::TearDown();
    }

    // The tree's host and Playnook flow, and a level 1 whose first wish is misspelt.
    std::string walkthroughs() {
        fs::remove_all(dir);
        fs::create_directories(dir / "playnook");
        const fs::path tree = app::autoplay::defaultDir();
        fs::copy_file(tree / "host", dir / "host");
        fs::copy_file(tree / "playnook" / "flow", dir / "playnook" / "flow");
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

} // namespace
} // namespace cwtest
