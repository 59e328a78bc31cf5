// Each level lost by its clock: the player serves the first wishes and then lets the 180 seconds run
// out. The level records its bare score (100 a served wish, no bonus) and the lost screen follows.

#include "KitchenRun.hpp"

namespace cwtest {
namespace {

struct LostCase {
    int level;
    std::size_t entries; // walkthrough entries played before the clock is left to run
    int total;           // what the level's total static holds afterwards
};

class LostLevel : public KitchenRun, public ::testing::WithParamInterface<LostCase> {};

TEST_P(LostLevel, TheClockRunsOutWithTheScoreSoFar) {
    const LostCase& c = GetParam();
    app::autoplay::PlayOptions o;
    o.episode = "Cookaroo";
    o.level = c.level;
    o.limits.entries = c.entries;
    ASSERT_TRUE(play(o)); // the player stops once it has seen the level end
    ASSERT_TRUE(onStage("youLose"));
    EXPECT_EQ(statics().totalScore[static_cast<std::size_t>(c.level)], c.total);
    ASSERT_EQ(player->results().size(), 1u);
    ASSERT_EQ(player->results().front().levels.size(), 1u);
    const auto& r = player->results().front().levels.front();
    EXPECT_FALSE(r.won);
    EXPECT_EQ(r.score, c.total);
    // 180 clock seconds of 25 frames: the time-out comes in the level's 4500th frame.
    EXPECT_NEAR(static_cast<double>(r.frames), 4500, 2);
}

INSTANTIATE_TEST_SUITE_P(Levels, LostLevel,
                         ::testing::Values(LostCase{1, 3, 300},  // tablet, car, the heroine to the floor
                                           LostCase{2, 2, 200},  // the first tap and the tray
                                           LostCase{3, 2, 200},  // the bowl and the brother's own wish
                                           LostCase{4, 4, 400}), // clothes, crib, diaper, powder
                         [](const auto& info) { return "Level" + std::to_string(info.param.level); });

// The clock runs out while the heroine is carried: her copy goes, and the level is lost all the same.
class LostWhileCarrying : public KitchenRun {};

TEST_F(LostWhileCarrying, TheCarriedHeroineIsReleasedAndTheLevelLost) {
    ASSERT_TRUE(enterLevel(1, 2, [this] { return open("H", "wantFloorSide"); }));
    tap("baby1");
    ASSERT_TRUE(kit().carries("Dbaby"));
    ASSERT_TRUE(tickUntil([this] { return onStage("youLose"); }, 5000));
    EXPECT_EQ(statics().totalScore[1], 200);
}

} // namespace
} // namespace cwtest
