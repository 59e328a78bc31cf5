// Level 3, playtime, by the walkthrough: both corner orders, the ball-catch game whatever its three throws
// draw, Granny's gift and the baby gym to the popup; the loss to the clock.

#include "NurseryFixture.hpp"

#include "runtime/Random.hpp"

#include <set>

namespace cwtest {
namespace {

class Playtime : public NurseryFixture {
protected:
    void start(unsigned seed) {
        rt::Random::shared().seed(seed);
        startLevel(3);
    }
};

TEST_F(Playtime, EveryDrawnRunReachesThePopupWithItsScore) {
    std::set<std::string> firsts;
    std::set<bool> asides;
    for (unsigned seed : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u}) {
        SCOPED_TRACE(seed);
        start(seed);
        firsts.insert(nuvi().nextAction());
        ASSERT_TRUE(walk(
            "level3", [&] { return label("nuvi3") == "happy"; }, 9000));
        const bool putAside = timesServed("H h_wball") > 0; // a missed last throw asked for the ball
        EXPECT_EQ(level().gameScore(), putAside ? 2600 : 2500) << "25 wishes, 26 when the last throw missed";
        asides.insert(putAside);
        ASSERT_TRUE(waitFor([&] { return statics().levelup; }, 41));
        EXPECT_EQ(level().barFrame(), 100);
        EXPECT_EQ(level().bonusScore(), level().levelTime() * 10);
        host->unload();
    }
    EXPECT_EQ(firsts.size(), 2u) << "either corner comes first";
    EXPECT_EQ(asides.size(), 2u) << "the last throw is caught in some runs and missed in others";
}

TEST_F(Playtime, TheClockLosesTheLevelAt0) {
    start(1);
    ticks(300 * 25);
    EXPECT_TRUE(doc().youLose);
}

} // namespace
} // namespace cwtest
