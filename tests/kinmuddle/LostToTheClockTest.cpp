// Each level left alone is lost on its clock's last second: the lost screen follows at once, and the
// level's total holds its score alone.

#include "KinmuddleFixture.hpp"

#include "episode/kit/LevelKit.hpp"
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

class LostToTheClock : public KinmuddleFixture, public ::testing::WithParamInterface<Clock> {};

TEST_P(LostToTheClock, LeftAloneTheLevelEndsLostOnItsLastSecond) {
    const Clock& c = GetParam();
    auto& l = startLevel(c.level);
    EXPECT_EQ(l.tf("txtTime").text, cw::LevelKit::clockText(c.seconds));
    ticks(c.seconds * 25 - 1);
    ASSERT_TRUE(doc().container);
    EXPECT_EQ(l.tf("txtTime").text, "00:01");
    statics().totalScore[c.level] = -1;
    ticks(1);
    EXPECT_FALSE(doc().container);
    EXPECT_TRUE(doc().youLose);
    EXPECT_EQ(statics().totalScore[c.level], 0);
}

INSTANTIATE_TEST_SUITE_P(Levels, LostToTheClock, ::testing::Values(Clock{1, 360}, Clock{2, 300}),
                         [](const auto& info) { return "Level" + std::to_string(info.param.level); });

} // namespace
} // namespace cwtest
