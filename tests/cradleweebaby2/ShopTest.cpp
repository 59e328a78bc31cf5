// Level 4, shopping with Granny: played by the walkthrough whatever order the toys and lamps are drawn in,
// the letter blocks counted one by one, the props, and the loss to the clock.

#include "NurseryFixture.hpp"

#include "runtime/Random.hpp"

#include <set>

namespace cwtest {
namespace {

class Shop : public NurseryFixture {
protected:
    void start(unsigned seed) {
        // Seeding comes before the level starts, so draws made during its start repeat for the
        // same seed too.
        rt::Random::shared().seed(seed);
        startLevel(4);
    }
    cw::Asker& granny() const { return level().asker("G"); }
};

TEST_F(Shop, EveryDrawnOrderIsPlayedToThePopupWith1800Points) {
    // Each run adds its list of served wishes; equal lists collapse, so a size above 1 proves that
    // at least two seeds played differently.
    std::set<std::vector<std::string>> orders;
    for (unsigned seed : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u}) {
        SCOPED_TRACE(seed);
        start(seed);
        ASSERT_TRUE(walk(
            "level4", [&] { return label("nuvi3") == "happy"; }, 9000));
        EXPECT_EQ(level().gameScore(), 1800);
        EXPECT_EQ(level().barFrame(), 91);
        // The score is complete while the bar still stands at 91; it reads 100 only once levelup
        // is set, hence the wait between the two checks.
        ASSERT_TRUE(waitFor([&] { return statics().levelup; }, 41));
        EXPECT_EQ(level().barFrame(), 100);
        EXPECT_EQ(level().bonusScore(), level().levelTime() * 5);
        orders.insert(wishesServed());
        host->unload();
    }
    EXPECT_GT(orders.size(), 1u) << "the toys and lamps come in drawn orders";
}

TEST_F(Shop, LetterBlocksCountOneByOneAndTheFourthEndsTheWish) {
    for (unsigned seed = 1; seed < 40; ++seed) {
        start(seed);
        // Walk to the toy section, then look for a draw that starts with the letters.
        ASSERT_TRUE(walkPast("level4", "H h_toysec"));
        // Ten frames are enough to tell whether this seed opens with the letters; otherwise the
        // level is unloaded and the next seed starts afresh. On a match the loop leaves the level
        // running for the steps below.
        if (waitForWish("h_alphabets", 10)) break;
        host->unload();
    }
    ASSERT_TRUE(level().wants(nuvi(), "h_alphabets"));
    EXPECT_EQ(clip("hint").scaleX, -1) << "mirrored over the toy section";
    // The walk has already scored, so the blocks are measured from here: the first must give
    // before + 100, the fourth before + 400.
    const int before = level().gameScore();
    const char* blocks[] = {"drag_ralpha", "drag_ualpha", "drag_falpha", "drag_oalpha"};
    for (int i = 0; i < 4; ++i) {
        tapOn(blocks[i]);
        EXPECT_TRUE(level().carries("Dobject"));
        tapOn("trolley");
        EXPECT_EQ(level().gameScore(), before + 100 * (i + 1));
        if (i < 3) {
            EXPECT_TRUE(level().wants(nuvi(), "h_alphabets")) << "the bubble stays open through the blocks";
        }
    }
    EXPECT_NE(nuvi().nextAction(), "h_alphabets") << "the fourth block ends the wish";
}

TEST_F(Shop, PropsPlayOnlyFromRestAndNotWhileCarrying) {
    start(1);
    tapOn("light1");
    EXPECT_EQ(clip("light1").currentFrame(), 2);
    tapOn("light1");
    // Tapping again at frame 2 would show a restart or a skip as a different frame.
    EXPECT_EQ(clip("light1").currentFrame(), 2) << "a running animation is not restarted";
    ASSERT_TRUE(waitFor([&] { return clip("light1").currentFrame() == 1; }, 200))
        << "three passes, then rest";
    ASSERT_TRUE(waitFor([&] { return level().wants(granny(), "h_wallpaper"); }));
    // Granny's wish must be open first; this tap then puts an item in hand, the state in which
    // alltoy has to ignore its tap and stay on frame 1.
    tapOn("granny.hitgranny");
    ASSERT_TRUE(level().carries("Dgranny"));
    tapOn("alltoy");
    EXPECT_EQ(clip("alltoy").currentFrame(), 1);
}

TEST_F(Shop, TheClockLosesTheLevelAt0) {
    start(1);
    // 7500 frames pass without any input, so the clock alone brings the loss.
    ticks(300 * 25);
    EXPECT_TRUE(doc().youLose);
}

} // namespace
} // namespace cwtest
