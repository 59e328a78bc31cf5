// Level 2, the changing table: Nuvi's wishes, the close-up's rubs, lotion drops and nappy choice, Rufo's
// drawn clothes and toys, played to the popup in every drawn order; the dustbin lid; the loss to the clock.

#include "NurseryFixture.hpp"

#include "runtime/Random.hpp"
#include "runtime/Stage.hpp"

#include <map>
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

const ServeTable& serves() {
    static const ServeTable table{
        {"h_dress", {"H", false, {"tap hitbody", "tap bucket"}}},
        {"h_nappy", {"H", false, {"tap hitnappy", "move dustbin.hitdustbin 1", "tap dustbin.hitdustbin"}}},
        {"h_mobile", {"H", false, {"tap mobile", "tap nuvi.hitnuvi"}}},
        {"h_nuvi", {"H", false, {"tap nuvi.hitnuvi"}}},
        {"h_zoom", {"H", true, {"tap hitrufo"}}},
        {"h_tissue", {"H", true, {"tap zoomBaby.panel.panel.tissue", "move zoomBaby.hitthigh 5"}}},
        {"h_sponge", {"H", true, {"tap zoomBaby.panel.panel.bowl", "await", "move zoomBaby.hitthigh 20"}}},
        {"h_cloth", {"H", true, {"tap zoomBaby.panel.panel.cloth", "move zoomBaby.hitthigh 10"}}},
        {"h_lotion",
         {"H",
          true,
          {"tap zoomBaby.panel.panel.lotion", "tap zoomBaby.rufo.oilAct.o1", "await",
           "tap zoomBaby.rufo.oilAct.o2", "await", "tap zoomBaby.rufo.oilAct.o3", "await",
           "tap zoomBaby.rufo.oilAct.o4", "await", "tap zoomBaby.rufo.oilAct1.o5", "await",
           "tap zoomBaby.rufo.oilAct1.o6"}}},
        {"h_moveoilhand",
         {"H",
          false,
          {"move hitS1 2", "move hitS2 2", "move hitS3 2", "move hitS4 2", "move hitS5 2", "move hitS6 2"}}},
        {"h_powder", {"H", true, {"tap zoomBaby.panel.panel.powder", "tap zoomBaby.hitthigh"}}},
        {"h_powdersponge", {"H", true, {"tap zoomBaby.panel.panel.powdersponge", "tap zoomBaby.hitthigh"}}},
        {"h_newnappy", {"H", true, {"tap zoomBaby.panel.panel.n2", "tap zoomBaby.hitthigh"}}},
        {"h_cupboard", {"M", false, {"tap cupboard"}}},
        {"h_shirt", {"M", false, {"tap shirt", "tap hitbody"}}},
        {"h_cap", {"M", false, {"tap cap", "tap hitcap"}}},
        {"h_mittons", {"M", false, {"tap mittons", "tap hitbody"}}},
        {"h_socks", {"M", false, {"tap socks", "tap hitlegs"}}},
        {"h_rattle", {"M", false, {"tap rattle"}}},
        {"h_ftoy", {"M", false, {"tap ftoy"}}},
        {"h_rufo1", {"H", false, {"tap nuvi1.hitnuvi", "tap hitnuvidrop"}}},
        {"h_milk", {"H", false, {"tap nuvi.hitnuvi", "tap hitrufo"}}},
        {"h_wrap", {"H", false, {"tap wrap", "tap rufo"}}},
    };
    return table;
}

TEST_F(ChangingTable, EveryDrawnOrderIsPlayedToThePopupWith2900Points) {
    std::set<std::vector<std::string>> orders;
    for (unsigned seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
        SCOPED_TRACE(seed);
        start(seed);
        std::vector<std::string> order;
        // The close-up's hidden wishes are taken once the panel has put the bubble on "end".
        ASSERT_TRUE(serveAll(serves(), &order,
                             [&](const std::string& w) { return w == "h_zoom" || label("hint") == "end"; }));
        ASSERT_TRUE(waitFor([&] { return label("nuvi") == "happy"; }, 600));
        EXPECT_EQ(level().gameScore(), 2900) << "14 wishes outside the close-up and 15 steps in it";
        ASSERT_TRUE(waitFor([&] { return statics().levelup; }, 41));
        EXPECT_EQ(level().barFrame(), 100);
        EXPECT_EQ(label("rufo.rufo.nappy"), "blank") << "the shirt covers the chosen nappy";
        orders.insert(order);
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
