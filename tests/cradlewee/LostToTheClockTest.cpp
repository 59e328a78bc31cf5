// Each level is lost when its clock runs out before the heroine's final laugh: the lost screen comes in
// the frame of the last second, with the level's total holding its score alone.

#include "CradleweeFixture.hpp"

#include "runtime/TextField.hpp"

namespace cwtest {
namespace {

struct Clock {
    int level;
    int seconds;
};
void PrintTo(const Clock& c, std::ostream* os) {
    *os << "level " << c.level;
}

class CradleweeLostToTheClock : public CradleweeFixture, public ::testing::WithParamInterface<Clock> {};

TEST_P(CradleweeLostToTheClock, WithNoPlayTheLevelEndsLostOnItsLastSecond) {
    const int frames = GetParam().seconds * 25;
    auto& l = startLevel(GetParam().level);
    EXPECT_EQ(l.tf("txtTime").text, cw::LevelKit::clockText(GetParam().seconds));
    ticks(frames - 1);
    ASSERT_TRUE(doc().container);
    EXPECT_EQ(l.tf("txtTime").text, "00:01");
    statics().totalScore[GetParam().level] = -1;
    ticks(1);
    EXPECT_FALSE(doc().container);
    EXPECT_TRUE(doc().youLose);
    EXPECT_EQ(statics().totalScore[GetParam().level], 0);
}

INSTANTIATE_TEST_SUITE_P(Levels, CradleweeLostToTheClock,
                         ::testing::Values(Clock{1, 240}, Clock{2, 240}, Clock{3, 240}, Clock{4, 180}),
                         [](const auto& info) { return "level" + std::to_string(info.param.level); });

} // namespace
} // namespace cwtest
