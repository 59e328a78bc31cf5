// Level 4, shopping with Granny: played whatever order the toys and lamps are drawn in, the letter
// blocks counted one by one, the props, and the loss to the clock.

#include "NurseryFixture.hpp"

#include "runtime/Random.hpp"

#include <map>
#include <set>

namespace cwtest {
namespace {

class Shop : public NurseryFixture {
protected:
    void start(unsigned seed) {
        rt::Random::shared().seed(seed);
        startLevel(4);
    }
    cw::Asker& granny() const { return level().asker("G"); }
};

const ServeTable& serves() {
    static const ServeTable table{
        {"h_wallpaper", {"G", false, {"tap granny.hitgranny", "tap hitgrannydrop"}}},
        {"h_toysec", {"H", false, {"tap nuvi.hitnuvi", "tap hitnuvidrop"}}},
        {"h_football", {"H", false, {"tap hitball", "tap nuvi1.hitnuvi"}}},
        {"h_ball1", {"H", true, {"tap hitpickball", "tap trolley"}}},
        {"h_snake", {"H", false, {"tap snake", "tap trolley"}}},
        {"h_alphabets",
         {"H",
          false,
          {"tap drag_ralpha", "tap trolley", "tap drag_ualpha", "tap trolley", "tap drag_falpha",
           "tap trolley", "tap drag_oalpha", "tap trolley"}}},
        {"h_lampsec", {"H", false, {"tap nuvi1.hitnuvi", "tap hitnuvidrop2"}}},
        {"h_moonlamp", {"H", false, {"tap moonlamp"}}},
        {"h_cloudlamp", {"H", false, {"tap cloudlamp"}}},
        {"h_moonlamp1", {"H", false, {"tap moonlamp1", "tap trolley"}}},
        {"h_granny", {"H", false, {"tap nuvi2.hitnuvi", "tap hitnuvidrop3"}}},
        {"h_wallpaper1", {"G", false, {"tap wallpaper", "tap trolley"}}},
        {"h_bedsec", {"H", false, {"tap hitnuvigranny", "tap hitdropnuvigranny"}}},
        {"h_bed", {"H", false, {"tap bed", "tap trolley"}}},
        {"h_bg", {"H", false, {"tap bg", "tap trolley"}}},
    };
    return table;
}

TEST_F(Shop, EveryDrawnOrderIsPlayedToThePopupWith1800Points) {
    std::set<std::vector<std::string>> orders;
    for (unsigned seed : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u}) {
        SCOPED_TRACE(seed);
        start(seed);
        std::vector<std::string> order;
        ASSERT_TRUE(serveAll(serves(), &order));
        ASSERT_TRUE(waitFor([&] { return label("nuvi3") == "happy"; }, 400));
        EXPECT_EQ(level().gameScore(), 1800);
        EXPECT_EQ(level().barFrame(), 91);
        ASSERT_TRUE(waitFor([&] { return statics().levelup; }, 41));
        EXPECT_EQ(level().barFrame(), 100);
        EXPECT_EQ(level().bonusScore(), level().levelTime() * 5);
        orders.insert(order);
        host->unload();
    }
    EXPECT_GT(orders.size(), 1u) << "the toys and lamps come in drawn orders";
}

TEST_F(Shop, LetterBlocksCountOneByOneAndTheFourthEndsTheWish) {
    for (unsigned seed = 1; seed < 40; ++seed) {
        start(seed);
        // Reach the toy section, then look for a draw that starts with the letters.
        for (const auto& t : serves().at("h_wallpaper").steps) {
            waitFor([&] { return level().wants(granny(), "h_wallpaper"); });
            act(t);
        }
        waitForWish("h_toysec");
        for (const auto& t : serves().at("h_toysec").steps)
            act(t);
        if (waitForWish("h_alphabets", 10)) break;
        host->unload();
    }
    ASSERT_TRUE(level().wants(nuvi(), "h_alphabets"));
    EXPECT_EQ(clip("hint").scaleX, -1) << "mirrored over the toy section";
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
    EXPECT_EQ(clip("light1").currentFrame(), 2) << "a running animation is not restarted";
    ASSERT_TRUE(waitFor([&] { return clip("light1").currentFrame() == 1; }, 200))
        << "three passes, then rest";
    ASSERT_TRUE(waitFor([&] { return level().wants(granny(), "h_wallpaper"); }));
    tapOn("granny.hitgranny");
    ASSERT_TRUE(level().carries("Dgranny"));
    tapOn("alltoy");
    EXPECT_EQ(clip("alltoy").currentFrame(), 1);
}

TEST_F(Shop, TheClockLosesTheLevelAt0) {
    start(1);
    ticks(300 * 25);
    EXPECT_TRUE(doc().youLose);
}

} // namespace
} // namespace cwtest
