// Every level left alone is lost in the frame of its clock's last second, whatever its story is doing
// by then: the lost screen comes at once, the analytics hear of it, and the level's total holds its score
// without a bonus.

#include "KinmuddleFixture.hpp"

#include "runtime/TextField.hpp"

namespace cwtest {
namespace {

class LostToTheClock : public KinmuddleFixture {};

TEST_F(LostToTheClock, EveryLevelLeftAloneEndsLostOnItsLastSecond) {
    const struct {
        int level;
        const char* start;
        int frames;
    } clocks[] = {
        {1, "06:00", 360 * 25}, {2, "05:00", 300 * 25}, {3, "05:00", 300 * 25}, {4, "05:00", 300 * 25}};
    for (const auto& c : clocks) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        auto& l = startLevel(c.level);
        EXPECT_EQ(l.tf("txtTime").text, c.start);
        ticks(c.frames - 1);
        ASSERT_TRUE(doc().container) << "still playing on its last second";
        EXPECT_EQ(l.tf("txtTime").text, "00:01");
        const int score = l.gameScore();
        host->views.clear();
        ticks(1);
        EXPECT_FALSE(doc().container);
        EXPECT_TRUE(doc().youLose);
        EXPECT_EQ(statics().totalScore[c.level], score);
        EXPECT_EQ(host->views, std::vector<std::string>{"GameLose"});
    }
}

} // namespace
} // namespace cwtest
