// The automatic player from the host menu through real pointer events at the instances' positions:
// each level won with the score of every one of its serves, and the whole episode from the menu through
// its four levels to the won screen.

#include "tests/support/ScratchFolder.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>

namespace {

// The program's exit status and everything it printed.
struct Run {
    int status = -1;
    std::string out;
};

Run play(const std::string& arguments) {
    const cwtest::ScratchFolder dir("kinmuddle_autoplay");
    const std::string log = (dir / "run.log").string();
    Run r;
    r.status =
        std::system((std::string(CW_APP) + " --headless " + arguments + " > " + log + " 2>&1").c_str());
    std::ifstream in(log);
    r.out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return r;
}

// Serves of 100 each; every level ends with more than 30 seconds left, so its smiley is the best.
struct Level {
    int number;
    int score;
};

class KinmuddleAutoplay : public ::testing::TestWithParam<Level> {};

TEST_P(KinmuddleAutoplay, WinsTheLevelWithEveryServe) {
    const Level& l = GetParam();
    const auto [status, out] = play("--autoplay Kinmuddle --level " + std::to_string(l.number));
    const std::regex line("Kinmuddle level " + std::to_string(l.number) + ": won, " +
                          std::to_string(l.score) +
                          " points \\+ ([0-9]+) time bonus, 3 stars as the best smiley ");
    std::smatch m;
    ASSERT_TRUE(std::regex_search(out, m, line)) << out;
    EXPECT_GT(std::stoi(m[1]), 30 * 9);
}

INSTANTIATE_TEST_SUITE_P(Levels, KinmuddleAutoplay,
                         ::testing::Values(Level{1, 5200}, Level{2, 3400}, Level{3, 5100}, Level{4, 4500}),
                         [](const auto& info) { return "Level" + std::to_string(info.param.number); });

// From the menu through the four levels, one after the other, to the won screen and back to the menu.
TEST(KinmuddleEpisode, WinsAllFourLevelsFromTheMenu) {
    const auto [status, out] = play("--autoplay Kinmuddle");
    EXPECT_EQ(status, 0) << out;
    int total = 0;
    for (const Level& l : {Level{1, 5200}, Level{2, 3400}, Level{3, 5100}, Level{4, 4500}}) {
        const std::regex line("Kinmuddle level " + std::to_string(l.number) + ": won, " +
                              std::to_string(l.score) +
                              " points \\+ ([0-9]+) time bonus, 3 stars as the best smiley ");
        std::smatch m;
        ASSERT_TRUE(std::regex_search(out, m, line)) << "level " << l.number << "\n" << out;
        EXPECT_GT(std::stoi(m[1]), 30 * 9);
        total += l.score + std::stoi(m[1]);
    }
    EXPECT_NE(out.find("Kinmuddle total: 4 of 4 levels won, " + std::to_string(total) + " points "),
              std::string::npos)
        << out;
}

} // namespace
