// The level-end numbers of each kitchen level: the time bonus (seconds left times the level's factor,
// the score minus 50 once it would reach the score) and the rating from the seconds left.

#include "KitchenRun.hpp"
#include "tests/kit/PartsForTests.hpp"

#include "episode/kit/BubbleKit.hpp"

namespace cwtest {
namespace {

struct BonusCase {
    int level, score, secondsLeft, bonus, stars;
};

class LevelEnd : public KitchenRun, public ::testing::WithParamInterface<BonusCase> {};

TEST_P(LevelEnd, BonusAndRating) {
    const BonusCase& c = GetParam();
    ASSERT_TRUE(enterLevel(c.level, 0));
    scoreboardOf(kit()).setPoints(c.score);
    scoreboardOf(kit()).setSeconds(c.secondsLeft);
    EXPECT_EQ(kit().timeBonus(), c.bonus);
    dynamic_cast<cw::BubbleKit&>(kit()).winNow(); // the kit's win rates the level
    EXPECT_EQ(statics().star, c.stars);
    EXPECT_EQ(statics().levelStar[static_cast<std::size_t>(c.level)], c.stars);
    scoreboardOf(kit()).setSeconds(180); // the clock goes on as it was
}

INSTANTIATE_TEST_SUITE_P(
    Levels, LevelEnd,
    ::testing::Values(BonusCase{1, 1200, 150, 1150, 3}, // 8 a second: 1200 reaches the score
                      BonusCase{1, 1200, 149, 1192, 3}, BonusCase{1, 1200, 31, 248, 3},
                      BonusCase{1, 1200, 30, 240, 2},
                      BonusCase{2, 2500, 179, 1790, 3}, // 10 a second, never the cap
                      BonusCase{2, 2500, 16, 160, 2}, BonusCase{2, 2500, 15, 150, 1},
                      BonusCase{3, 1500, 150, 1450, 3}, BonusCase{3, 1500, 149, 1490, 3},
                      BonusCase{3, 1500, 0, 0, 1},
                      BonusCase{4, 1100, 138, 1050, 3}, // a second later brings the higher total
                      BonusCase{4, 1100, 137, 1096, 3}),
    [](const auto& info) {
        return "Level" + std::to_string(info.param.level) + "With" + std::to_string(info.param.secondsLeft);
    });

} // namespace
} // namespace cwtest
