// The nursery level's rules at its edges: the dark room, the upside-down first bubble, the rattle that
// flies home from a wrong drop, the pause button while the rattle is carried.

#include "LevelFixture.hpp"

namespace cwtest {
namespace {

class Level1Test : public LevelFixture {};

TEST_F(Level1Test, TheRattleIsForTheLitRoomAndFliesHomeFromAWrongDrop) {
    startLevel(1);
    ticks(12);
    tapOn("rattle"); // the room is still dark
    EXPECT_TRUE(object("rattle")->visible);
    EXPECT_DOUBLE_EQ(object("Drattle")->x, -300);

    ASSERT_TRUE(waitForWish("bubbleH", "switchOnLight"));
    EXPECT_DOUBLE_EQ(clip("bubbleH").scaleY, -1); // the first bubble is upside down
    tapOn("button1");
    ASSERT_TRUE(waitForWish("bubbleH", "switchOffLamp"));
    const int bar = frame("gameBar");
    EXPECT_EQ(bar, 10);

    tapOn("rattle");
    EXPECT_FALSE(object("rattle")->visible);
    tapOn("btnPause"); // while carrying a copy with a home: a wrong drop, not a pause
    EXPECT_FALSE(statics().Paused);
    EXPECT_EQ(frame("gameBar"), bar - 2);
    EXPECT_EQ(label("nuvi"), "tense");
    EXPECT_TRUE(waitFor([&] { return object("rattle")->visible; }, 12));
    EXPECT_DOUBLE_EQ(object("Drattle")->x, -300);

    tapOn("button1");
    EXPECT_DOUBLE_EQ(clip("bubbleH").scaleY, 1);
    EXPECT_EQ(frame("lamp"), 2);
}

} // namespace
} // namespace cwtest
