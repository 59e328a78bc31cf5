// Level 5, Rufo's room: played whatever order the decorating tasks and the toys come in, the letters one
// by one onto their own slots, the crib close-up, the family scene and the loss to the clock.

#include "NurseryFixture.hpp"

#include "runtime/Random.hpp"

#include <map>
#include <set>

namespace cwtest {
namespace {

class Room : public NurseryFixture {
protected:
    void start(unsigned seed) {
        rt::Random::shared().seed(seed);
        startLevel(5);
    }
};

const ServeTable& serves() {
    static const ServeTable table{
        {"h_wallpaper", {"H", false, {"tap wallpaper", "tap hitwall"}}},
        {"h_alphabets",
         {"H",
          false,
          {"tap drag_ralpha", "tap rWall", "tap drag_ualpha", "tap uWall", "tap drag_falpha", "tap fWall",
           "tap drag_oalpha", "tap oWall"}}},
        {"h_moonlamp", {"H", false, {"tap moonlamp", "tap hitciel"}}},
        {"h_welove", {"H", false, {"tap welove", "tap Wwelove"}}},
        {"h_crib", {"H", false, {"tap nuvi.nuvihit", "tap hitnuvidrop"}}},
        {"h_sheet1", {"H", false, {"tap zoomCrib.hitmat", "tap zoomCrib.nuvihit"}}},
        {"h_sheet2", {"H", false, {"tap zoomCrib.hitmat", "tap zoomCrib.nuvihit"}}},
        {"h_sheet3", {"H", false, {"tap zoomCrib.hitmat", "tap zoomCrib.nuvihit"}}},
        {"h_sheet4", {"H", false, {"tap zoomCrib.hitmat", "tap zoomCrib.crib.hitcrib"}}},
        {"h_bg", {"H", false, {"tap zoomCrib.bg", "tap zoomCrib.crib.hitcrib"}}},
        {"h_pillow", {"H", false, {"tap zoomCrib.pillow", "tap zoomCrib.crib.hitcrib"}}},
        {"h_football", {"H", false, {"tap zoomCrib.football", "tap zoomCrib.nuvihit"}}},
        {"h_toy", {"H", false, {"tap zoomCrib.toy", "tap zoomCrib.nuvihit"}}},
        {"h_rufo", {"H", false, {"tap mom.hitmom", "tap crib.hitcrib"}}},
        {"h_close", {"H", false, {"tap curtain"}}},
        {"h_moonlamp1", {"H", false, {"tap hitciel"}}},
    };
    return table;
}

TEST_F(Room, EveryDrawnOrderIsPlayedToThePopupWith1900PointsAndNextShowsTheWonScreen) {
    std::set<std::vector<std::string>> orders;
    for (unsigned seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
        SCOPED_TRACE(seed);
        start(seed);
        std::vector<std::string> order;
        ASSERT_TRUE(serveAll(serves(), &order));
        ASSERT_TRUE(waitFor([&] { return label("nuvi1") == "happy"; }, 600));
        EXPECT_EQ(level().gameScore(), 1900);
        ASSERT_TRUE(waitFor([&] { return statics().levelup; }, 41));
        EXPECT_EQ(level().barFrame(), 100);
        EXPECT_EQ(label("crib"), "rufo");
        orders.insert(order);
        ASSERT_TRUE(waitFor([&] { return statics().clickLevelup; }, 60));
        tapOn("levelUp.scoreBox.btnNext");
        EXPECT_TRUE(doc().youWin) << "Next after the last level: the won screen";
        host->unload();
    }
    EXPECT_GT(orders.size(), 1u) << "the decorating tasks and the toys come in drawn orders";
}

TEST_F(Room, ALetterOverAnotherSlotStaysCarriedAndTheFourthClosesTheWish) {
    for (unsigned seed = 1; seed < 20; ++seed) {
        start(seed);
        if (waitForWish("h_wallpaper", 10)) break;
        host->unload();
    }
    tapOn("wallpaper");
    tapOn("hitwall");
    ASSERT_TRUE(waitForWish("h_alphabets", 300));
    tapOn("drag_ralpha");
    tapOn("oWall");
    EXPECT_TRUE(level().carries("Dobject")) << "the R does not go on the O's slot";
    const int score = level().gameScore();
    tapOn("rWall");
    EXPECT_FALSE(level().carrying());
    EXPECT_EQ(level().gameScore(), score + 100);
    EXPECT_EQ(clip("rWall").alpha, 1);
    for (const auto& [block, slot] : std::vector<std::pair<std::string, std::string>>{
             {"drag_ualpha", "uWall"}, {"drag_falpha", "fWall"}}) {
        tapOn(block);
        tapOn(slot);
    }
    EXPECT_TRUE(level().wants(nuvi(), "h_alphabets")) << "three letters leave the wish open";
    tapOn("drag_oalpha");
    tapOn("oWall");
    EXPECT_NE(nuvi().nextAction(), "h_alphabets");
}

TEST_F(Room, TheClockLosesTheLevelAt0) {
    start(1);
    ticks(300 * 25);
    EXPECT_TRUE(doc().youLose);
}

} // namespace
} // namespace cwtest
