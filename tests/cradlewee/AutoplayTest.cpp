// The whole episode from the host menu to the won screen, played by the automatic player through real
// pointer events at the instances' positions: every level won, with the score of all its serves.

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <memory>
#include <regex>
#include <string>

namespace {

std::string run(const std::string& command, int& status) {
    std::string out;
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe) return out;
    std::array<char, 512> buffer{};
    while (fgets(buffer.data(), buffer.size(), pipe.get()))
        out += buffer.data();
    status = pclose(pipe.release());
    return out;
}

TEST(CradleweeAutoplay, WinsAllFourLevelsWithTheScoresOfTheirServes) {
    int status = -1;
    const std::string out = run(std::string(CW_APP) + " --headless --autoplay Cradlewee 2>&1", status);
    EXPECT_EQ(status, 0) << out;
    // Serves of 100: 21 in the waiting room, 16 at the crib, 16 with the infant, 15 at bedtime. Each level
    // ends with seconds to spare, so its smiley is the best.
    const std::pair<int, int> levels[] = {{1, 2100}, {2, 1600}, {3, 1600}, {4, 1500}};
    for (const auto& [n, score] : levels) {
        const std::regex line("Cradlewee level " + std::to_string(n) + ": won, " + std::to_string(score) +
                              " points \\+ ([0-9]+) time bonus, 3 stars as the best smiley ");
        std::smatch m;
        ASSERT_TRUE(std::regex_search(out, m, line)) << "level " << n << ":\n" << out;
        EXPECT_GT(std::stoi(m[1]), 0);
    }
    EXPECT_NE(out.find("Cradlewee total: 4 of 4 levels won"), std::string::npos) << out;
}

} // namespace
