// Level 2, the changing table: Nuvi's wishes, the close-up's rubs, lotion drops and nappy choice, Rufo's
// drawn clothes and toys, played to the popup by the walkthrough in every drawn order; the dustbin lid; the
// loss to the clock.

#include "NurseryFixture.hpp"

#include "runtime/Random.hpp"
#include "runtime/Stage.hpp"

#include <set>

namespace cwtest {
namespace {

class ChangingTable : public NurseryFixture {
protected:
    void start(unsigned seed) {
        rt::Random::shared().seed(seed);
        startLevel(2);
    }
};

TEST_F(ChangingTable, EveryDrawnOrderIsPlayedToThePopupWith2900Points) {
    std::set<std::vector<std::string>> orders;
    for (unsigned seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
        SCOPED_TRACE(seed);
        start(seed);
        ASSERT_TRUE(walk(
            "level2", [&] { return label("nuvi") == "happy"; }, 9000));
        EXPECT_EQ(level().gameScore(), 2900) << "14 wishes outside the close-up and 15 steps in it";
        ASSERT_TRUE(waitFor([&] { return statics().levelup; }, 41));
        EXPECT_EQ(level().barFrame(), 100);
        EXPECT_EQ(label("rufo.rufo.nappy"), "blank") << "the shirt covers the chosen nappy";
        orders.insert(wishesServed());
        host->unload();
    }
    EXPECT_GT(orders.size(), 1u) << "Rufo's clothes and toys come in drawn orders";
}

TEST_F(ChangingTable, TheNappyGoesOnlyIntoTheOpenBin) {
    start(1);
    ASSERT_TRUE(waitForWish("h_dress"));
    tapOn("hitbody");
    tapOn("bucket");
    ASSERT_TRUE(waitForWish("h_nappy", 300));
    tapOn("hitnappy");
    ASSERT_TRUE(level().carries("Dobject"));
    rt::Stage::current().pointerMove(10, 470); // away from the bin: the lid stays shut
    ticks(1);
    tapOn("dustbin.hitdustbin");
    EXPECT_TRUE(level().carrying()) << "the shut bin takes nothing";
    strokeOver("dustbin.hitdustbin", 1);
    EXPECT_EQ(clip("dustbin").currentFrame(), 3) << "the pointer over the bin opens its lid";
    tapOn("dustbin.hitdustbin");
    EXPECT_FALSE(level().carrying());
}

TEST_F(ChangingTable, TheClockLosesTheLevelAt0) {
    start(1);
    ticks(300 * 25);
    EXPECT_TRUE(doc().youLose);
}

} // namespace
} // namespace cwtest
