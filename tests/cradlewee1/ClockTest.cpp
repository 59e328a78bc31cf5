// Every level is lost when its clock runs out before the last wish: the lost screen, and the record of
// the score with no bonus.

#include "LevelFixture.hpp"

namespace cwtest {
namespace {

struct ClockCase {
    int level;
    int seconds;
};

class Clock : public LevelFixture, public ::testing::WithParamInterface<ClockCase> {};

TEST_P(Clock, RunningOutLosesTheLevelWithItsScoreAndNoBonus) {
    const auto [n, seconds] = GetParam();
    startLevel(n);
    EXPECT_EQ(text("txtTime"), (seconds == 180 ? "03:00" : "04:00"));
    ticks(seconds * 25 - 10);
    ASSERT_TRUE(doc().youLose == nullptr) << "lost before the clock ran out";
    EXPECT_EQ(text("txtTime"), "00:01");
    ticks(40);
    EXPECT_TRUE(doc().youLose != nullptr);
    EXPECT_EQ(record(n), (std::vector<double>{0, 0, 0}));
}

INSTANTIATE_TEST_SUITE_P(FourLevels, Clock,
                         ::testing::Values(ClockCase{1, 180}, ClockCase{2, 180}, ClockCase{3, 240},
                                           ClockCase{4, 240}),
                         [](const auto& info) { return "Level" + std::to_string(info.param.level); });

// A level lost after some play keeps its score, with bonus 0.
TEST_F(LevelFixture, ALevelLostAfterAServedWishRecordsItsScore) {
    startLevel(1);
    ASSERT_TRUE(waitForWish("bubbleH", "switchOnLight"));
    tapOn("button1");
    ticks(180 * 25);
    EXPECT_TRUE(doc().youLose != nullptr);
    EXPECT_EQ(record(1), (std::vector<double>{100, 0, 100}));
}

} // namespace
} // namespace cwtest
